#pragma once
// Names the objects a frame draws, for tools that take a frame apart object
// by object (the pixel history). The marker travels with the glyph list
// bases in FontBases: both are things of one context that the drawing code
// needs, so no lookup by context and no global is involved. A frame drawn
// without a tool has no marker and pays one null test per object.

#include <string_view>

namespace kalv {

// Solid: polygons, which have a front and a back and can be culled. Flat:
// bitmaps (text) and lines, which have no facing and which culling never
// removes.
enum class ObjectKind { Solid, Flat };

class ObjectMarker {
public:
    // name: UTF-8, as a learner would call the object ("Kegel", "Text").
    virtual void BeginObject(std::string_view name, ObjectKind kind) = 0;
    virtual void EndObject() = 0;

protected:
    ~ObjectMarker() = default;
};

// Brackets exactly the GL calls that draw one object; state changes that
// belong to the scene stay outside the bracket.
class MarkedObject {
public:
    MarkedObject(ObjectMarker* marker, std::string_view name, ObjectKind kind = ObjectKind::Solid)
        : marker_(marker)
    {
        if (marker_)
            marker_->BeginObject(name, kind);
    }
    ~MarkedObject()
    {
        if (marker_)
            marker_->EndObject();
    }
    MarkedObject(const MarkedObject&) = delete;
    MarkedObject& operator=(const MarkedObject&) = delete;

private:
    ObjectMarker* marker_;
};

}  // namespace kalv
