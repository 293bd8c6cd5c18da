#pragma once

#include "universe/Bookmark.h"

namespace outgrow {

class ShowMemento;

/// Keeps one unfinished universe to return to, as it was when it was marked, and runs the portal screen's two buttons
/// for that. The bookmark itself is part of the game progress.
class BookMarkUniverse : public Behaviour {
    COMPONENT(BookMarkUniverse, Behaviour, bookMarkSprite, bookMarkButton, addButton, addButtonLabel, showMemento)

    using UnivData = Bookmark;

    static inline Ref<BookMarkUniverse> Instance;

    std::string bookMarkSprite;
    Ref<Button> addButton;

    /// The universe is of a kind that can be marked; it is not marked already.
    static bool IsAddButtonAvailable();
    static bool IsAddButtonInteractable();

    void PressAddBookMarkButton() const;
    void PressBookMarkButton() const;
    /// The dialog's two yeses.
    void AddBookmark() const;
    void Visit() const;

    void Awake() override;
    void Update() override;

private:
    void UpdateAddButton() const;

    Ref<CanvasGroup> bookMarkButton;
    Ref<Label> addButtonLabel;
    Ref<ShowMemento> showMemento;

    /// Where the add button hangs while the result screen is not showing.
    Ref<Object> addButtonHome;
};

} // namespace outgrow
