#include "TagEncodingMenu.h"

#include <QActionGroup>
#include <QMenu>

namespace app {

TagEncodingMenu::TagEncodingMenu(QMenu* fileMenu, QAction* before, ID3v2::CodePage current)
    : QObject(fileMenu), m_menu(new QMenu(QStringLiteral("Tag encoding"), fileMenu)),
      m_group(new QActionGroup(m_menu)) {
    m_menu->setObjectName(QStringLiteral("TagEncoding1"));
    m_group->setExclusive(true);
    for (const ID3v2::CodePageEntry& entry : ID3v2::CodePages()) {
        QAction* action = m_menu->addAction(QString::fromUtf8(entry.displayName));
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
