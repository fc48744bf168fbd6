/*
 * Gives the per-thread begin and end calls empty bodies.
 */
#include "pattern/com_use.h"

namespace zorvik {

void InitializeCom() {}

void UninitializeCom() {}

}  // namespace zorvik
