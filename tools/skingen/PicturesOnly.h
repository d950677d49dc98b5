#pragma once
// Takes every text and glyph out of a preview window, so that what it shows is the skins'
// pictures alone: letters are drawn afresh at each scale and would hide how the pictures are.
#include "PreviewWindow.h"

#include <QAction>
#include <QMenu>

inline void ShowPicturesOnly(PreviewWindow& window) {
    for (const QList<TspSkinLabel*>* labels : {&window.valueLabels, &window.captionLabels})
        for (TspSkinLabel* label : *labels)
            label->SetCaption({});
    for (TspSkinButton* button : window.buttons)
        button->SetGlyph(QIcon());
    window.skinForm->SetDefaultCaptionText({});
    window.fileMenu->menuAction()->setText({});
}
