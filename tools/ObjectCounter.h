#pragma once
// Counts the objects a frame draws as the frame's steps count them: only
// the outermost marked objects, a part inside a named whole belonging to
// the whole. Tools that follow the frame step by step derive from it.

#include "ObjectMarker.h"

namespace kalv {

class ObjectCounter : public ObjectMarker {
public:
    void BeginObject(std::string_view name, ObjectKind kind) final
    {
        if (depth_++ == 0)
            Began(++count_, name, kind);
    }
    void EndObject() final
    {
        if (--depth_ == 0)
            Ended(count_);
    }

protected:
    ~ObjectCounter() = default;
    // index: 1 for the first object drawn after the clear.
    virtual void Began(int /*index*/, std::string_view /*name*/, ObjectKind /*kind*/) {}
    virtual void Ended(int /*index*/) {}

private:
    int depth_ = 0;
    int count_ = 0;
};

}  // namespace kalv
