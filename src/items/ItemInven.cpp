#include "items/ItemInven.h"

void ItemInven::AddItem(int /*level*/) {}

void ItemInven::DeleteItem(int /*level*/) {}
