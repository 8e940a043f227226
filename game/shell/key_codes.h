// The key codes the movement rules expect, taken from Qt's key events.
#pragma once

namespace shell {

// Arrows give 37 to 40 as the rules expect; every other key gets a code of its own, never one
// of those four: the desktop's usual virtual-key numbers where there is one, else a number above
// 255 derived from the Qt key.
int VirtualKeyCode(int qtKey);

}  // namespace shell
