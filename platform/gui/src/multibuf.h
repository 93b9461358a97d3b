// Multiple buffering of layer 0.
#pragma once

namespace gui::multibuf {

void reset();  // every index and the count 0, the pending index included

}  // namespace gui::multibuf
