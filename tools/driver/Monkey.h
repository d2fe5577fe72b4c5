#pragma once

namespace fennow {

class Driver;

/// Taps, drags, keys, resizes and changes of focus at random for that many frames. The driver's seed repeats a run.
/// Half of the taps aim at something that answers, and now and then the bot makes a move, or the deeper screens of the
/// game would hardly ever be reached.
void Monkey(Driver& driver, int frames);

} // namespace fennow
