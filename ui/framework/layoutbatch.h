#pragma once
// Many changes to a page's controls, laid out once.

#include <QLayout>
#include <QPointer>
#include <QWidget>

// While alive, the widget's layout is switched off: showing or hiding a
// control then no longer lays out the page (and every widget around it)
// at once, each time. At the end the page is laid out a single time.
class CLayoutBatch {
public:
    explicit CLayoutBatch(QWidget* widget) : m_widget(widget)
    {
        QLayout* layout = widget ? widget->layout() : nullptr;
        // An outer batch on the same widget does the final layout.
        m_owner = layout && layout->isEnabled();
        if (m_owner)
            layout->setEnabled(false);
    }
    ~CLayoutBatch()
    {
        if (!m_owner || !m_widget || !m_widget->layout())
            return;
        QLayout* layout = m_widget->layout();
        layout->setEnabled(true);
        layout->invalidate();
        layout->activate();
    }
    CLayoutBatch(const CLayoutBatch&) = delete;
    CLayoutBatch& operator=(const CLayoutBatch&) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_owner = false;
};
