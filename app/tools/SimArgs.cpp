/*
 * Reads the command line in one pass from left to right, where an option either sets a flag or
 * takes the string after it as its value. The first problem ends the pass: its message goes into
 * error and the half-filled result is returned, so a caller must look at error before it uses
 * another field. Options that exclude each other are noted in local flags, because a field alone
 * cannot tell a default from a value that was given. Tank names and the highest contract number
 * are not checked here.
 */
#include "SimArgs.h"

#include <charconv>

namespace tools {

namespace {

// The whole text has to be the number. from_chars stops at the first character that does not fit,
// so "12x" leaves ptr short of end and is refused, although out already holds 12 by then. Leading
// spaces and a plus sign are refused too, as is a value too large for T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && !text.empty();
}

// Strips the space character and nothing else, so a tab stays part of the name. Text of spaces
// alone gives an empty string, which ParseTeam refuses as a missing name.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    // For "  T-50 " a is 2 and b is 5, so 4 characters are taken from position 2.
    return s.substr(a, b - a + 1);
}

// Names separated by commas; spaces around a name are not part of it ("Panzer III" keeps its own).
bool ParseTeam(const std::string& text, std::vector<std::string>& team) {
    // A second --team replaces the first instead of adding to it.
    team.clear();
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        // In "A, B" the first turn takes "A" before the comma at 1, and the second takes " B" from
        // 2 to the end, trimmed to "B".
        const std::string name = Trim(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        // Catches an empty text, "A,,B" and a comma at the end. In the last case from equals the
        // text's length, which substr still accepts and answers with an empty string.
        if (name.empty()) return false;
        team.push_back(name);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    // At least one name has been stored by now, so the upper limit is what remains to check.
    return team.size() <= 3;
}

}  // namespace

SimArgs SimArgs::Parse(const std::vector<std::string>& args) {
    SimArgs a;
    bool contractGiven = false, siegeGiven = false, runsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next string whatever it looks like: in "--team --json" the team would be
        // "--json". Moving i on keeps the loop from reading the value as an option, while arg
        // still refers to the option itself. On false the error is already set, so the callers
        // return a at once.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                a.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // The pass goes on after this, so a bad argument later in the line still sets error.
            a.help = true;
        } else if (arg == "--json") {
            a.json = true;
        } else if (arg == "--no-wall-time") {
            a.wallTime = false;
        } else if (arg == "--contract") {
            if (!value(v)) return a;
            int level = 0;
            // Numbers below 1 must not get in here, because negative levels stand for sieges.
            if (!ParseNumber(v, level) || level < 1) {
                a.error = "--contract expects a contract number from 1, not \"" + v + "\"";
                return a;
            }
            a.level = level;
            contractGiven = true;
        } else if (arg == "--siege") {
            if (!value(v)) return a;
            if (v == "easy") {
                // The sign of level is what separates a siege from a contract later on, in the
                // report as well.
                a.level = -1;
            } else if (v == "medium") {
                a.level = -2;
            } else if (v == "hard") {
                a.level = -3;
            } else {
                a.error = "--siege expects easy, medium or hard, not \"" + v + "\"";
                return a;
            }
            siegeGiven = true;
        } else if (arg == "--team") {
            if (!value(v)) return a;
            if (!ParseTeam(v, a.team)) {
                a.error = "--team expects one to three tank names separated by commas, not \"" + v + "\"";
                return a;
            }
        } else if (arg == "--levels") {
            if (!value(v)) return a;
            // An empty string from ParseLevels means success, other text is the message. Whether
            // the groups fit the team is left to RunSimulator, since --team may come after this
            // option.
            if (std::string e = a.loadout.ParseLevels(v); !e.empty()) {
                a.error = e;
                return a;
            }
        } else if (arg == "--perks") {
            if (!value(v)) return a;
            if (std::string e = a.loadout.ParsePerks(v); !e.empty()) {
                a.error = e;
                return a;
            }
        } else if (arg == "--runs") {
            if (!value(v)) return a;
            runsGiven = true;
            if (!ParseNumber(v, a.runs) || a.runs < 1) {
                a.error = "--runs expects a whole number from 1, not \"" + v + "\"";
                return a;
            }
        } else if (arg == "--count") {
            if (!value(v)) return a;
            // Writes the same field as --runs; the slice flag is what sets the two apart. Without
            // --first, "--count 5" is a slice with battles 0 to 4.
            if (!ParseNumber(v, a.runs) || a.runs < 1) {
                a.error = "--count expects a whole number from 1, not \"" + v + "\"";
                return a;
            }
            a.slice = true;
        } else if (arg == "--first") {
            if (!value(v)) return a;
            // Without --count, runs keeps its default of 1, so "--first 7" plays battle 7 alone.
            if (!ParseNumber(v, a.first) || a.first < 0) {
                a.error = "--first expects a battle number from 0, not \"" + v + "\"";
                return a;
            }
            a.slice = true;
        } else if (arg == "--jobs") {
            if (!value(v)) return a;
            // 0 is refused because the field uses it for "one per core", which is had by leaving
            // the option out.
            if (!ParseNumber(v, a.jobs) || a.jobs < 1) {
                a.error = "--jobs expects a whole number from 1, not \"" + v + "\"";
                return a;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return a;
            // The type is unsigned, so from_chars refuses a minus sign and "-1" does not wrap
            // round to a huge seed.
            if (!ParseNumber(v, a.seed)) {
                a.error = "--seed expects a whole number from 0, not \"" + v + "\"";
                return a;
            }
        } else {
            a.error = "unknown argument \"" + arg + "\"";
            return a;
        }
        // Tested after each argument, so the order of the two does not matter. The same option
        // given twice passes, and the later value holds.
        if (contractGiven && siegeGiven) {
            a.error = "--contract and --siege cannot be used together";
            return a;
        }
    }
    // Has to wait until the loop is over, as --runs may stand before or after the slice options.
    if (a.slice && runsGiven) a.error = "--runs cannot be used with --first or --count";
    return a;
}

// Limits, defaults and exit codes are repeated here as plain text, so a change to Parse or to the
// defaults in SimArgs needs the same change here.
std::string SimArgs::Usage() {
    return "usage: kestrava-sim [--contract N | --siege easy|medium|hard] [--team NAME,NAME,NAME]\n"
           "                    [--levels LEVELS] [--perks PERKS]\n"
           "                    [--runs K | --first I --count N] [--seed S] [--jobs J] [--json]\n"
           "                    [--no-wall-time] [--help]\n"
           "       kestrava-sim merge FILE...\n"
           "Plays K autoplay battles on the battle scene, headless and as fast as the machine allows,\n"
           "and prints wins, losses, battles cut at the time cap (stuck), the win rate, the mean battle\n"
           "length in game seconds, the mean shots, kills and player tanks lost per battle, and the\n"
           "error lines the game logged. The report on standard output is the same, byte for byte, for\n"
           "the same arguments; the wall time goes to standard error.\n"
           "  --contract N     contract level N, 1 to 30 (default 1)\n"
           "  --siege D        a siege of difficulty easy, medium or hard; it ends when the team is lost\n"
           "  --team NAMES     one to three tank kinds, comma separated, as the catalogue names them\n"
           "                   (default: the starting team T-50, Panzer III, M24 Chaffe)\n"
           "  --levels LEVELS  upgrade the team as the garage does, step by step from level 1: a level\n"
           "                   1 to 5 for all six stats (\"5\" is fully upgraded), or TRACK=LEVEL pairs\n"
           "                   separated by commas with the tracks h (health), d (damage), p (penetration),\n"
           "                   a (armour), r (reload time), aim (precision); tracks not named stay at 1.\n"
           "                   One group for every tank, or one per tank separated by \"/\" in team\n"
           "                   order: \"5\", \"d=5,aim=3\", \"5/3/1\"\n"
           "  --perks PERKS    perks for the team, replacing its kinds' own: up to two active perks (the\n"
           "                   first fills perk1, the next perk2) and one passive perk per tank, separated\n"
           "                   by \",\" or \";\" and spelled as the game stores them; \"none\" for no perks.\n"
           "                   One group for every tank, or one per tank separated by \"/\":\n"
           "                   \"explosive_shell,focus;better_aim\", \"Dodge,smoke/none/better_aim\"\n"
           "  --runs K         battles to play, numbers 0 to K-1 (default 1)\n"
           "  --first I        play battles from number I of the run (default 0)\n"
           "  --count N        play N battles, numbers I to I+N-1 (default 1)\n"
           "  --seed S         seed of the run: battle number i draws its random numbers from a stream\n"
           "                   of its own made of S and i, so it plays the same alone or in any run\n"
           "                   (default 1)\n"
           "  --jobs J         play in J processes, each a run of consecutive battles, and add their\n"
           "                   totals up in order: the report is the same for any J (default: one per\n"
           "                   core)\n"
           "  --json           print the report as one JSON object instead of text\n"
           "  --no-wall-time   leave out the wall time\n"
           "  --help, -h       print this text\n"
           "A slice's JSON report (--first, --count) also carries the exact totals; merge adds such\n"
           "reports of one run up, in any order, into the bytes one run of all their battles prints\n"
           "(a slice's report again when they do not start at battle 0).\n"
           "Exit code: 0 done, 1 the content or a battle failed, 2 bad arguments.\n";
}

}  // namespace tools
