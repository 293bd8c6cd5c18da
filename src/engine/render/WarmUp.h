#pragma once

#include <functional>
#include <string_view>

namespace engine {

namespace gl {
struct Target;
}
class Object;
class Texture;

/// Gets what content has named ready for drawing, a little in each frame, so that a battle does not stall on the first
/// sight of it. Where no frame is ever shown, none of the work is done.
namespace WarmUp {

void Queue(std::function<void()> job);
/// Runs queued jobs for a few milliseconds. They may change any drawing state.
void Continue();
/// The same, in a frame that is drawn on `screen` afterwards, which they may draw on before it is cleared or painted
/// over.
void Continue(const gl::Target& screen);
bool IsDone();

/// Queues the pictures that the tree's components name, active or not, so that each is ready before it is first seen.
void QueuePictures(Object& tree);
/// Reads the files of the template at a resource path and queues the pictures that it names, without building it, for
/// content that is first shown deep into a battle: a later LoadTemplate of it then waits neither on the disk nor on a
/// picture, and since no object is made now, the objects made before that keep the numbers (and so the motions) that
/// they would have had without it.
void ReadyTemplate(std::string_view path);
/// The vector pictures that the tree's components name give up their pixels until they are next drawn, wherever else
/// they are shown: in turn, once the jobs queued before are done.
void LetGoOfPictures(Object& tree);

/// Draws with the texture, off screen, in each way that the game may: a driver compiles a shader for each at first use.
/// The jobs begin, after linking the programs that have not been drawn with yet, with it for drawing without a texture,
/// which is readied on the screen too, and with pictures of pixels in each shape drawn on the screen.
void Rehearse(const Texture* texture);

} // namespace WarmUp

} // namespace engine
