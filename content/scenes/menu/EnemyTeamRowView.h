#pragma once

class EnemyTeamRow;

namespace engine {
class Column;
class GameObject;
}  // namespace engine

namespace content {

class UiBuilder;

// The contract panel's enemy team: the caption "ENEMY TEAM" over a grid of three cells by two (the
// largest team a contract has), each the tank's picture over its name and tier.
class EnemyTeamRowView {
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 2;
    static constexpr const char* kName = "EnemyTeam";

    // Takes its strips from column, under page.
    static EnemyTeamRow& Build(UiBuilder& ui, engine::GameObject& page, engine::Column& column);
};

}  // namespace content
