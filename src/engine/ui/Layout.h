#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Places the active children of its object that have a rectangle, in their order, whatever their anchors.
class Layout : public Component {
    COMPONENT(Layout, Component, padding, align, fit)

    /// Places one object's rectangle and, if it has a layout, its children.
    static void Settle(Object& object);

protected:
    virtual void Arrange(const Box& area) = 0;
    /// The room that the children need, without padding, when `width` is to be had.
    virtual Vec2 ContentSize(float width) const = 0;
    /// The axis along which the layout grows with more children.
    virtual int GrowthAxis() const { return 1; }

    std::vector<Rect*> Items() const;
    /// The size that an item asks for when `width` is to be had (0 for any): its own, or else that of its text or its
    /// children. 0 on an axis where it takes what it is given.
    static Vec2 Wish(const Rect& item, float width);
    /// `align` as shares of the spare room, from the lower left.
    Vec2 Alignment() const;

private:
    Vec2 PaddedSize(float width) const;

    /// Left, top, right and bottom.
    Vec4 padding{0};
    TextAnchor align = TextAnchor::UpperCenter;
    /// Sizes its own rectangle to the children along the axis of growth, as a scrolling list's content must.
    bool fit = false;
};

/// Changes what a layout does with one child. A size above 0 stands in for the rectangle's own.
class LayoutElement : public Component {
    COMPONENT(LayoutElement, Component, width, height, flex, ignore)

    float width = 0;
    float height = 0;
    /// Above 0, the child's length in a row or column is this share of the room that the others leave.
    float flex = 0;
    /// The child keeps to its own anchors.
    bool ignore = false;
};

/// Children one after another along an axis. Those without a length of their own share the room that is left.
class Stack : public Layout {
    COMPONENT(Stack, Layout, spacing, stretch)

protected:
    explicit Stack(bool stretch) : stretch(stretch) {}

    void Arrange(const Box& area) override;
    Vec2 ContentSize(float width) const override;

private:
    struct Entry {
        Rect* item = nullptr;
        Vec2 size{0};
        float flex = 0;
    };

    std::vector<Entry> Measure(float width) const;
    float Length(const std::vector<Entry>& entries) const;

    float spacing = 8;
    /// Every child is as broad as the stack, not only those without a breadth of their own.
    bool stretch;
};

/// A stack from the top down, which stretches unless told not to.
class Column : public Stack {
    COMPONENT(Column, Stack)

    Column() : Stack(true) {}
};

/// A stack from left to right.
class Row : public Stack {
    COMPONENT(Row, Stack)

    Row() : Stack(false) {}

private:
    int GrowthAxis() const override { return 0; }
};

/// Children in equal cells, row by row. A cell width of 0 shares out the whole width.
class Grid : public Layout {
    COMPONENT(Grid, Layout, columns, cell, spacing)

private:
    void Arrange(const Box& area) override;
    Vec2 ContentSize(float width) const override;
    Vec2 CellSize(float width) const;
    int Columns() const { return std::max(columns, 1); }

    int columns = 2;
    Vec2 cell{0, 56};
    Vec2 spacing{8};
};

} // namespace engine
