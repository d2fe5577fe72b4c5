#pragma once

namespace engine {

/// Makes the call with standard error shut, and gives its result. The system's sound and display libraries complain
/// there about every device that they try, which would bury the one line that the player needs.
int Hushed(int (*call)());

} // namespace engine
