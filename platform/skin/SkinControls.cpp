// Plain default looks; the skin engine draws from elements once it is in place.
#include "SkinControls.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>

TspSkinData::TspSkinData(QObject* parent) : QObject(parent) {}
TspSkinData::~TspSkinData() = default;
void TspSkinData::LoadFromFile(const QString&) { emit SkinChanged(); }
bool TspSkinData::Empty() const { return true; }

// The old connection is cut first, so a binding listens to one data object at a time. The closing
// call to SkinChanged() brings the look up to date at once, also when data is null.
void TspSkinBinding::SetSkinData(TspSkinData* data) {
    if (m_connection)
        QObject::disconnect(m_connection);
    m_skinData = data;
    // The lambda is connected without a receiver object, so the handle is kept to cut the
    // connection by hand.
    if (data)
        m_connection = QObject::connect(data, &TspSkinData::SkinChanged, [this] { SkinChanged(); });
    SkinChanged();
}

TspSkinPanel::TspSkinPanel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TspSkinPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
}

TspSkinButton::TspSkinButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TspSkinButton::SetGlyph(const QPixmap& glyph, int numGlyphs) {
    m_glyph = glyph;
    // Kept at one or more, because paintEvent() divides by it.
    m_numGlyphs = numGlyphs > 0 ? numGlyphs : 1;
    update();
}

void TspSkinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    if (m_glyph.isNull())
        return;
    // The glyphs lie side by side at equal width. A pixmap 64 wide with two glyphs gives 32 each;
    // a disabled button takes the second, from x = 32, and with a single glyph it keeps the first.
    const int w = m_glyph.width() / m_numGlyphs;
    const int index = (!isEnabled() && m_numGlyphs > 1) ? 1 : 0;
    const QRect source(index * w, 0, w, m_glyph.height());
    QRect target(0, 0, w, m_glyph.height());
    target.moveCenter(rect().center());
    if (isDown())
        target.translate(1, 1);
    p.drawPixmap(target, m_glyph, source);
}

TspSkinLabel::TspSkinLabel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TspSkinLabel::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TspSkinLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().windowText().color());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
}

// A release with another button, or outside the label, emits nothing.
void TspSkinLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

// The form is also the QObject parent, so this object is deleted along with it.
TspSkinForm::TspSkinForm(QMainWindow* form, QWidget* client)
    : QObject(form), m_form(form), m_client(client) {}

void TspSkinForm::SetDefaultCaptionText(const QString&) {}
void TspSkinForm::SkinChanged() {}

TspSkinHint::TspSkinHint(QObject* parent) : QObject(parent) {}
void TspSkinHint::SetActive(bool active) { m_active = active; }
