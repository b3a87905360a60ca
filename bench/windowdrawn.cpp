#include "bench/windowdrawn.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace rdx::bench {

DrawnWatch::DrawnWatch(std::function<bool(QWindow *)> isTarget, std::function<void(QWindow *)> drawn)
    : m_isTarget(std::move(isTarget)), m_drawn(std::move(drawn))
{
    m_again.setInterval(1);
    connect(&m_again, &QTimer::timeout, this, &DrawnWatch::check);
}

bool DrawnWatch::eventFilter(QObject *object, QEvent *event)
{
    if (m_window || event->type() != QEvent::Expose)
        return false;
    auto *window = qobject_cast<QWindow *>(object);
    if (!window || !window->isExposed() || !m_isTarget(window))
        return false;
    // Delivered here, and only here: when it returns the frame has been
    // painted and handed to the window system.
    static_cast<QObject *>(window)->event(event);
    m_window = window;
    check();
    return true;
}

void DrawnWatch::check()
{
    const bool offscreen = !qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (offscreen || viewableOnX(m_window)) {
        m_again.stop();
        m_drawn(m_window);
    } else if (!m_again.isActive()) {
        m_again.start();
    }
}

bool viewableOnX(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, xcb_window_t(window->winId())), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

} // namespace rdx::bench
