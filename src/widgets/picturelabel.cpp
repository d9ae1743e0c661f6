#include "widgets/picturelabel.h"

#include <QPainter>

namespace havrion {

TPictureLabel::TPictureLabel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TPictureLabel::setPicture(const QImage &picture)
{
    const bool resized = picture.size() != m_picture.size();
    m_picture = picture;
    if (resized)
        updateGeometry();
    update();
}

QRect TPictureLabel::pictureRect() const
{
    if (m_picture.isNull())
        return {};
    const QSize fitted = m_picture.size().scaled(size().boundedTo(m_picture.size()), Qt::KeepAspectRatio);
    return QRect(QPoint(0, 0), fitted);
}

QSize TPictureLabel::sizeHint() const { return m_picture.isNull() ? QSize(0, 0) : m_picture.size(); }

QSize TPictureLabel::minimumSizeHint() const { return m_picture.isNull() ? QSize(0, 0) : m_picture.size() * 0.3; }

int TPictureLabel::heightForWidth(int width) const
{
    if (m_picture.isNull() || m_picture.width() <= 0)
        return 0;
    if (width >= m_picture.width())
        return m_picture.height();
    return int(qint64(m_picture.height()) * width / m_picture.width());
}

void TPictureLabel::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}

}  // namespace havrion
