#include "battle/shell/ShellView.h"

#include "battle/shell/BulletScript.h"
#include "core/GameObject.h"
#include "render/ParticleEmitter.h"
#include "render/Sprite.h"

void ShellView::LateUpdate() {
    const BulletScript* shell = gameObject().GetComponent<BulletScript>();
    if (!shell) return;
    if (engine::Sprite* s = sprite.get()) s->color = shell->_c;
    if (engine::ParticleEmitter* t = trail.get()) {
        t->trailStartColor = shell->trailStartColor.WithAlpha(shell->trailStartColor.a * shell->_c.a);
        // The tail fades in the head's own colour: a plain shell's trail stays pale, a fire shell's fiery.
        t->trailEndColor = shell->trailStartColor.WithAlpha(0);
    }
}
