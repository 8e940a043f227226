// Finds the functions of a library opened at run time, and remembers which one was missing; says
// why a library would not open.
#pragma once

#include <dlfcn.h>

#include <string>

namespace common {

// Why the last library would not open. The loader does not always say: a library hidden by a
// wrapper around the loader, for one, fails with no text at all.
inline std::string OpenError(const char* library) {
    const char* text = dlerror();
    return text != nullptr ? text : std::string(library) + ": cannot be opened";
}

class SymbolBinder {
  public:
    // Sets function to the library's symbol of that name, or to null when there is none.
    template <typename Function>
    void Bind(void* library, Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (function == nullptr) missing_ = name;
    }
    bool complete() const { return missing_.empty(); }
    // The name of a function that was not found.
    const std::string& missing() const { return missing_; }

  private:
    std::string missing_;
};

}  // namespace common
