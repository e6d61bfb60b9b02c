#pragma once

namespace vmk {

// The program's start-up: prepares the settings and tables and opens the first window.
bool Main();

} // namespace vmk
