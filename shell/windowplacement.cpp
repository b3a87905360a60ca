#include "shell/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace rdx {

namespace {

// The screen that holds most of the saved geometry; the primary screen when
// none holds any of it (a screen since removed).
QScreen *screenFor(const QRect &saved)
{
    QScreen *best = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect common = s->availableGeometry().intersected(saved);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = s;
            bestArea = area;
        }
    }
    return best;
}

// The frame the window system will put around the window. Before the window
// is first shown it is not known yet: a title bar of the style's height is
// assumed, so that a window that fills the height still shows its bottom.
QMargins frameOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull())
            return m;
    }
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (window->isVisible() && frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom());
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QMargins(border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight), border, border);
}

} // namespace

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QRect fitWindow(const QRect &available, const QMargins &frame, const QSize &preferred, const QRect &saved)
{
    const QRect area = available.marginsRemoved(frame);
    const bool useSaved = saved.isValid() && saved.intersects(area);
    const QSize size = (useSaved ? saved.size() : preferred).boundedTo(area.size()).expandedTo(QSize(1, 1));
    QRect r(QPoint(), size);
    if (useSaved)
        r.moveTopLeft(saved.topLeft());
    else
        r.moveCenter(area.center());
    // Pull the window inside the area, left and top edges last so that they
    // win when nothing else can.
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width() + 1)));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height() + 1)));
    return r;
}

QRect placeBeside(
    const QRect &available, const QMargins &frame, const QSize &preferred, const QRect &anchor, int keepClearTop)
{
    const QRect area = available.marginsRemoved(frame);
    const QSize size = preferred.boundedTo(area.size()).expandedTo(QSize(1, 1));
    const int outerWidth = size.width() + frame.left() + frame.right();
    QRect r(QPoint(), size);
    if (available.right() - anchor.right() >= outerWidth) {
        r.moveTopLeft(QPoint(anchor.right() + 1 + frame.left(), anchor.top() + frame.top()));
    } else if (anchor.left() - available.left() >= outerWidth) {
        r.moveTopLeft(QPoint(anchor.left() - frame.right() - size.width(), anchor.top() + frame.top()));
    } else {
        // No room beside: over the anchor's right part, below its tabs when
        // at least a third of the area is left there.
        const int top = std::max(area.top(), keepClearTop + 1 + frame.top());
        if (area.bottom() - top + 1 >= area.height() / 3) {
            r.setHeight(std::min(size.height(), area.bottom() - top + 1));
            r.moveTop(top);
        } else {
            r.moveTop(area.top());
        }
        r.moveRight(area.right());
    }
    return fitWindow(available, frame, r.size(), r);
}

void openBeside(QWidget *window, const QWidget *anchor, int keepClearTop)
{
    QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize wanted = window->size().expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    window->setGeometry(
        placeBeside(screen->availableGeometry(), frameOf(window), wanted, anchor->frameGeometry(), keepClearTop));
}

QSettings *toolSettings()
{
    static QSettings *settings = nullptr;
    if (!settings)
        settings = new QSettings(
            QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("RDX450"), QStringLiteral("rdx450"), qApp);
    return settings;
}

void restoreWindowPlacement(QWidget *window, const QString &key, const QSize &preferred)
{
    QSettings *s = toolSettings();
    const QRect saved = s->value(key + QLatin1String("/geometry")).toRect();
    QScreen *screen = screenFor(saved);
    if (!screen)
        return;
    const QSize wanted = preferred.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    window->setGeometry(fitWindow(screen->availableGeometry(), frameOf(window), wanted, saved));
    if (s->value(key + QLatin1String("/maximized")).toBool())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void saveWindowPlacement(const QWidget *window, const QString &key)
{
    QSettings *s = toolSettings();
    s->setValue(key + QLatin1String("/geometry"), window->normalGeometry());
    s->setValue(key + QLatin1String("/maximized"), window->isMaximized());
    s->sync();
}

void keepOnScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QRect fitted = fitWindow(screen->availableGeometry(), frameOf(window), window->size(), window->geometry());
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

} // namespace rdx
