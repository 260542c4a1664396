#pragma once
// An object marker that catches each object the frame draws in a display
// list instead of letting it draw, and hands the list on when the object
// ends: the tools that take a frame apart replay it under changed state as
// often as they need, and once as the frame draws it.

#include "DisplayList.h"
#include "ObjectMarker.h"

#include <memory>
#include <string>
#include <string_view>

namespace kalv {

class CompiledObjects : public ObjectMarker {
public:
    void BeginObject(std::string_view name, ObjectKind) final
    {
        if (open_)
            return;  // a part inside a named whole belongs to the whole
        open_ = true;
        Starting(name);
        if (!list_)
            list_ = std::make_unique<DisplayList>();
        glNewList(list_->Name(), GL_COMPILE);
    }

    void EndObject() final
    {
        if (!open_)
            return;
        open_ = false;
        glEndList();
        Compiled(list_);
    }

protected:
    ~CompiledObjects() = default;
    // Before the object's calls are caught (name: UTF-8, as the scene calls it).
    virtual void Starting(std::string_view name) = 0;
    // The object's calls, caught: the list must be called once as the frame
    // would; it may be kept (moved away), and a new one is made for the next.
    virtual void Compiled(std::unique_ptr<DisplayList>& list) = 0;

private:
    std::unique_ptr<DisplayList> list_;
    bool open_ = false;
};

}  // namespace kalv
