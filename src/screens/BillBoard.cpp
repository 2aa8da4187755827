/*
 * Copies the main camera's rotation in lateUpdate; without a camera nothing turns.
 */
#include "screens/BillBoard.h"

#include "engine/camera.h"

void BillBoard::lateUpdate() {
    if (auto* camera = engine::Camera::main(scene())) {
        transform().setRotation(camera->transform().rotation());
    }
}
