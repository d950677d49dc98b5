#include "TagEncodingMenu.h"

#include <QActionGroup>
#include <QMenu>

namespace app {

namespace {
// The tag reader's names for its code pages, which knows no Qt: here for the catalogues.
//: Tag encoding menu: a code page, named as the desktop's character-set menus do.
[[maybe_unused]] constexpr const char* kCodePageNames[] = {
    QT_TRANSLATE_NOOP("app::TagEncodingMenu", "Western (ISO-8859-1)"),
    QT_TRANSLATE_NOOP("app::TagEncodingMenu", "Cyrillic (Windows-1251)"),
    QT_TRANSLATE_NOOP("app::TagEncodingMenu", "Central European (Windows-1250)"),
    QT_TRANSLATE_NOOP("app::TagEncodingMenu", "Greek (Windows-1253)"),
    QT_TRANSLATE_NOOP("app::TagEncodingMenu", "Baltic (Windows-1257)"),
    QT_TRANSLATE_NOOP("app::TagEncodingMenu", "Japanese (Shift-JIS)"),
    QT_TRANSLATE_NOOP("app::TagEncodingMenu", "Chinese Simplified (GBK)")};
} // namespace

TagEncodingMenu::TagEncodingMenu(QMenu* fileMenu, QAction* before, ID3v2::CodePage current)
    : QObject(fileMenu),
      m_menu(new QMenu(
          //: File menu: the sub-menu choosing the code page of single-byte tag texts.
          tr("Tag encoding"), fileMenu)),
      m_group(new QActionGroup(m_menu)) {
    m_menu->setObjectName(QStringLiteral("TagEncoding1"));
    m_group->setExclusive(true);
    for (const ID3v2::CodePageEntry& entry : ID3v2::CodePages()) {
        const QByteArray name(entry.displayName.data(), qsizetype(entry.displayName.size()));
        QAction* action = m_menu->addAction(tr(name.constData()));
        action->setCheckable(true);
        action->setChecked(entry.page == current);
        action->setData(int(entry.page));
        m_group->addAction(action);
    }
    fileMenu->insertMenu(before, m_menu);
    // Only what the user picks is announced; checking an entry from here is not a choice.
    connect(m_group, &QActionGroup::triggered, this,
            [this](QAction* action) { emit chosen(ID3v2::CodePage(action->data().toInt())); });
}

} // namespace app
