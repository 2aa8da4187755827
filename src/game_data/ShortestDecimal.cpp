/*
 * Hands the whole conversion to the engine's float text code.
 */
#include "game_data/ShortestDecimal.h"

#include "engine/float_text.h"

std::string ShortestDecimal(float value) { return engine::FloatPlainText(value); }
