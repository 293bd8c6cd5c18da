/*
 * Measures the children of an object and gives each a slot, as a stack along one axis or as a
 * grid. `Settle` places the object's own rectangle, fits it to its content if asked, and then
 * arranges the children in what the padding leaves. Measuring goes down through nested layouts by
 * way of `Wish` and `PaddedSize`, without moving anything. A parent has to be settled before its
 * children, since their slots come from its bounds.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Label.h"

namespace engine {
namespace {

const LayoutElement* ElementOf(const Object& object)
{
    const LayoutElement* element = object.Get<LayoutElement>();
    return element && element->IsEnabled() ? element : nullptr;
}

Layout* LayoutOf(const Object& object)
{
    Layout* layout = object.Get<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

} // namespace

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Grid);

void Layout::Settle(Object& object)
{
    Rect* rect = object.Get<Rect>();
    if (rect)
        rect->Place();
    Layout* layout = LayoutOf(object);
    if (!layout)
        return;
    // Fitting comes before `Arrange`, which works from the new bounds. Only the axis of growth is
    // replaced; the other keeps the requested size, not the actual one, which may come from
    // stretching.
    if (rect && layout->fit) {
        const int axis = layout->GrowthAxis();
        Vec2 size = rect->RequestedSize();
        size[axis] = layout->PaddedSize(rect->Size().x)[axis];
        rect->SetSize(size);
    }
    layout->Arrange(Rect::BoundsOf(object).Inset(layout->padding));
}

std::vector<Rect*> Layout::Items() const
{
    std::vector<Rect*> items;
    for (const Object* child : Owner().Children()) {
        const LayoutElement* element = ElementOf(*child);
        if (Rect* rect = child->Get<Rect>(); rect && child->IsActiveSelf() && !(element && element->ignore))
            items.push_back(rect);
    }
    return items;
}

Vec2 Layout::PaddedSize(float width) const
{
    // Of a width of 200 with 10 on either side, the content is offered 180, and the 20 is added
    // back to its answer.
    const Vec2 extra(padding.x + padding.z, padding.y + padding.w);
    return ContentSize(std::max(width - extra.x, 0.0f)) + extra;
}

Vec2 Layout::Wish(const Rect& item, float width)
{
    Vec2 size = item.RequestedSize();
    if (const LayoutElement* element = ElementOf(item.Owner()))
        size = {element->width > 0 ? element->width : size.x, element->height > 0 ? element->height : size.y};

    const Layout* layout = LayoutOf(item.Owner());
    // A fitted length is the result of an earlier pass, so it is dropped and measured again. This
    // also overrides a length from a `LayoutElement`.
    if (layout && layout->fit)
        size[layout->GrowthAxis()] = 0;
    // In a column only the height is in question, and in a row only the width.
    const int axis = width > 0 ? 1 : 0;
    if (size[axis] > 0)
        return size;
    // A nested layout counts before a label. Text asks for at least 1, because a length of 0 would
    // make a stack treat it as an item that takes a share of the spare room.
    if (layout)
        size[axis] = layout->PaddedSize(width)[axis];
    else if (Label* label = item.Owner().Get<Label>())
        size[axis] = std::max(label->PreferredSize(width)[axis], 1.0f);
    return size;
}

Vec2 Layout::Alignment() const
{
    // Values run in rows of three from the upper left: 0 gives (0, 1), 4 gives (0.5, 0.5) and 8
    // gives (1, 0).
    const int anchor = static_cast<int>(align);
    return Vec2(anchor % 3, 2 - anchor / 3) / 2.0f;
}

std::vector<Stack::Entry> Stack::Measure(float width) const
{
    const int along = GrowthAxis();
    std::vector<Entry> entries;
    for (Rect* item : Items()) {
        const float ownWidth = stretch ? 0 : item->RequestedSize().x;
        // A row passes 0 to ask about widths. A column passes at least 1, since 0 would make
        // `Wish` measure the wrong axis.
        Entry entry{item, Wish(*item, along == 0 ? 0 : std::max(ownWidth > 0 ? ownWidth : width, 1.0f))};
        const LayoutElement* element = ElementOf(item->Owner());
        // An item with no length gets a flex of 1. Flexible items count as 0 long, so that
        // `Length` adds up only the fixed ones and the gaps.
        entry.flex = element && element->flex > 0 ? element->flex : static_cast<float>(entry.size[along] <= 0);
        if (entry.flex > 0)
            entry.size[along] = 0;
        entries.push_back(entry);
    }
    return entries;
}

float Stack::Length(const std::vector<Entry>& entries) const
{
    // Starting one gap short makes up for the gap added after the last item: 30 and 50 with a
    // spacing of 8 give 88.
    float length = entries.empty() ? 0 : -spacing;
    for (const Entry& entry : entries)
        length += entry.size[GrowthAxis()] + spacing;
    return length;
}

Vec2 Stack::ContentSize(float width) const
{
    const std::vector<Entry> entries = Measure(width);
    Vec2 size(0);
    for (const Entry& entry : entries)
        size = glm::max(size, entry.size);
    size[GrowthAxis()] = Length(entries);
    return size;
}

void Stack::Arrange(const Box& area)
{
    const int along = GrowthAxis();
    const int across = 1 - along;
    const std::vector<Entry> entries = Measure(area.Size().x);
    float totalFlex = 0;
    for (const Entry& entry : entries)
        totalFlex += entry.flex;
    const float spare = area.Size()[along] - Length(entries);

    // A row keeps its children level with one another, whichever way it is aligned.
    const Vec2 alignment(Alignment().x, along == 0 ? 0.5f : Alignment().y);
    // Flexible items use up the spare room, so nothing is left to align. Otherwise a row starts
    // from the left and a column from the top: with 40 to spare, centring starts either at 20.
    float travelled = totalFlex > 0 ? 0 : spare * (along == 0 ? alignment.x : 1 - alignment.y);
    for (const Entry& entry : entries) {
        Vec2 size = entry.size;
        // With 90 to spare, flexes of 1 and 2 get 30 and 60. If the fixed items already overflow,
        // the flexible ones shrink to 0.
        if (entry.flex > 0)
            size[along] = std::max(spare, 0.0f) * entry.flex / totalFlex;
        if (stretch || size[across] <= 0)
            size[across] = area.Size()[across];
        // This settles the position across the stack; the one along it is overwritten next.
        Vec2 corner = area.min + (area.Size() - size) * alignment;
        corner[along] = along == 0 ? area.min.x + travelled : area.max.y - travelled - size.y;
        entry.item->SetSlot({corner, corner + size});
        travelled += size[along] + spacing;
    }
}

Vec2 Grid::CellSize(float width) const
{
    // There is one gap fewer than there are columns: a width of 200 with two columns and a gap of
    // 8 gives (200 + 8) / 2 - 8 = 96.
    return {cell.x > 0 ? cell.x : (width + spacing.x) / static_cast<float>(Columns()) - spacing.x, cell.y};
}

Vec2 Grid::ContentSize(float width) const
{
    // Rows are rounded up, so five items in two columns take three. With no items the height would
    // come out as minus one gap, hence the limit at 0.
    const Vec2 counts(Columns(), (std::ssize(Items()) + Columns() - 1) / Columns());
    return glm::max(counts * (CellSize(width) + spacing) - spacing, 0.0f);
}

void Grid::Arrange(const Box& area)
{
    const Vec2 size = CellSize(area.Size().x);
    const Vec2 block = ContentSize(area.Size().x);
    // The lower left corner of the first cell, which is one cell height below the top of the
    // block. Later rows go down from it, so their offsets are negative.
    const Vec2 first = area.min + (area.Size() - block) * Alignment() + Vec2(0, block.y - size.y);
    int index = 0;
    for (Rect* item : Items()) {
        const Vec2 corner = first + Vec2(index % Columns(), -(index / Columns())) * (size + spacing);
        item->SetSlot({corner, corner + size});
        ++index;
    }
}

} // namespace engine
