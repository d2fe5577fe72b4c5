#pragma once

namespace engine {

/// From now on a picture file is decoded once in this process, and its texture is never freed.
/// For programs that start the game hundreds of times, which otherwise spend most of their time on the same pictures.
void ReuseDecodedPictures();

} // namespace engine
