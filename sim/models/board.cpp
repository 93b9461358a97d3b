#include "board.h"

namespace sim {

Board::Board() : core_(machine_) {}

}  // namespace sim
