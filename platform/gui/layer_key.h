// A key that only the layer's own classes can make. A method that asks for one is for
// them alone: the program sees it in the header but cannot call it, and no class opens
// all of its privates to another.
#pragma once

namespace platform {

class Application;
class Control;
class Form;
class Headless;
class Timer;

class LayerKey {
    LayerKey() {}
    friend Application;
    friend Control;
    friend Form;
    friend Timer;
    friend Headless;  // the tests' driver stands in for the window system
};

}  // namespace platform
