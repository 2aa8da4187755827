#include "items/PositonBtn.h"

void PositonBtn::awake() { current.claim(*this, "Not Single PositonBtn"); }

void PositonBtn::SetStop(bool _isStop) { IsStop = _isStop; }
