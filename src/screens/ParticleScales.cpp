/*
 * Puts the effects in hierarchy scaling first, so that the one multiplication of this object's own
 * scale carries to all of them.
 */
#include "screens/ParticleScales.h"

#include "engine/particles/particle_effect.h"

void ParticleScales::awake() {
    for (auto* effect : gameObject().getComponentsInChildren<engine::ParticleEffect>(true)) {
        effect->setScalingMode(engine::ParticleScalingMode::Hierarchy);
    }
    transform().setLocalScale(transform().localScale() * CustomScale);
}
