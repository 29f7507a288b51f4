/*
 * Translates PC text colours into the numbering curses uses.
 */
#include "tv/ncurses_terminal.h"

#include <stdexcept>

namespace tv {

struct NcursesTerminal::Impl {};

NcursesTerminal::NcursesTerminal() { throw std::runtime_error("not yet"); }
NcursesTerminal::~NcursesTerminal() = default;
Point NcursesTerminal::size() const { return {80, 25}; }
ScreenMode NcursesTerminal::screenMode() const { return ScreenMode::color; }
bool NcursesTerminal::readEvent(Event&, int) { return false; }
void NcursesTerminal::flush(const CellBuffer&, std::optional<CursorState>) {}
void NcursesTerminal::suspend() {}
void NcursesTerminal::resume() {}
void NcursesTerminal::bell() {}
std::size_t NcursesTerminal::lastChangedCells() const { return 0; }
// PC colours keep blue in bit 0 and red in bit 2, curses the reverse, so these swap and green
// stays: 1 becomes 4, 6 becomes 3. Higher bits are dropped: 12 gives 1.
int pcToCursesColor(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }
MonoLook monoLook(std::uint8_t) { return {}; }

}  // namespace tv
