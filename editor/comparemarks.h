#pragma once
// Marks on the editor's controls for a comparison with a file: every control
// whose value differs from the file gets a thin amber frame and a tooltip
// with the file's value as the editor would show it. Curve points mark the
// curve button of their sender. The marks follow the list they are given and
// vanish with clear() or with this object.
#include "config/compare.h"
#include "editor/editorpage.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace rdx {

class CompareMarks : public QObject {
    Q_OBJECT
public:
    // referenceName is the file's name, as the tooltips name it.
    CompareMarks(EditorPage &page, const QString &referenceName, QObject *parent = nullptr);
    ~CompareMarks() override;

    // Marks the controls of these differences (side B is the file's value)
    // and clears every other mark.
    void show(const QList<ParamDifference> &differences);
    void clear();

    // objectNames of the marked widgets, in the order of the differences.
    QStringList marked() const;

    // The widget that shows a parameter (or the curve button of a curve table).
    static QWidget *widgetFor(EditorPage &page, const QString &control);
    // Brings a parameter's page forward (every tab on the way), scrolls it
    // into view and gives it the focus. false when the editor has no such control.
    static bool reveal(EditorPage &page, const QString &control);

private:
    struct Mark {
        QPointer<QWidget> target;
        QPointer<QWidget> frame;
        QString oldToolTip;
    };
    void unmark(Mark &mark);

    QPointer<EditorPage> m_page;
    QString m_reference;
    QList<Mark> m_marks;
};

} // namespace rdx
