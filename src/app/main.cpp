#include "engine/log.h"

int main() {
    engine::log().info("catball");
    return 0;
}
