// A small menu that offers to keep a picture in the album or to mail it.
#pragma once

#include "Coloring/Draw/MenuParts.h"

class DrawSaveMenu : public PictorDraw::DrawMenu {
public:
    DrawSaveMenu();
    void setSaveToAlbumSelector(PictorDraw::MenuCallback callback) { saveToAlbumSelector_ = std::move(callback); }
    void setShareWithMailSelector(PictorDraw::MenuCallback callback) { shareWithMailSelector_ = std::move(callback); }

private:
    /// `side` is -1 for the left button and 1 for the right.
    void addButton(const char* icon, const char* caption, int side, const PictorDraw::MenuCallback& callback);

    PictorDraw::MenuCallback saveToAlbumSelector_;
    PictorDraw::MenuCallback shareWithMailSelector_;
};
