#pragma once

namespace fennow {

class Driver;

/// Taps, drags, keys, resizes and changes of focus at random for that many frames. The driver's seed repeats a run.
/// Half of the taps aim at something that answers, or the game's deeper screens would hardly ever be reached.
void Monkey(Driver& driver, int frames);

} // namespace fennow
