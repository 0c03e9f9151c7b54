#include "FlexGrid.h"

#include <QHeaderView>

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the window's next control, as from every other control;
    // the arrow keys move between cells.
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setDefaultSectionSize(64);
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
        // Header cells are never current: a click on one leaves the current
        // cell where it was (and the view's highlight with it).
        if (r == 0 || c == 0) {
            setCurrentCell(m_row, m_col);
        } else {
            m_row = r;
            m_col = c;
        }
        emit cellClicked2();
    });
}

void FlexGrid::SetRows(int n)
{
    setRowCount(qMax(0, n));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(r, c);
    m_row = qMin(m_row, qMax(0, rowCount() - 1));
}

void FlexGrid::SetCols(int n)
{
    setColumnCount(qMax(0, n));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(r, c);
    m_col = qMin(m_col, qMax(0, columnCount() - 1));
}

void FlexGrid::SetRow(int r)
{
    m_row = r;
    setCurrentCell(r, m_col);
}

void FlexGrid::SetCol(int c)
{
    m_col = c;
    setCurrentCell(m_row, c);
}

QString FlexGrid::TextMatrix(int r, int c) const
{
    const QTableWidgetItem *it = item(r, c);
    return it ? it->text() : QString();
}

void FlexGrid::SetTextMatrix(int r, int c, const QString &text)
{
    if (r < 0 || c < 0 || r >= rowCount() || c >= columnCount())
        return;
    styleCell(r, c);
    item(r, c)->setText(text);
}

void FlexGrid::AddItem(const QString &tabbed)
{
    const int r = rowCount();
    setRowCount(r + 1);
    const QStringList cells = tabbed.split(QLatin1Char('\t'));
    for (int c = 0; c < columnCount(); ++c) {
        styleCell(r, c);
        if (c < cells.size())
            item(r, c)->setText(cells.at(c));
    }
}

void FlexGrid::CentreCell(int r, int c)
{
    styleCell(r, c);
    if (QTableWidgetItem *it = item(r, c))
        it->setTextAlignment(Qt::AlignCenter);
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Keys keep off the header cells as clicks do: a move that would end on
    // row 0 or column 0 ends on the nearest data cell, so Up on the first
    // data row stays put and Home goes to the first data column.
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    if (!to.isValid() || !isFixed(to))
        return to;
    if (rowCount() < 2 || columnCount() < 2)
        return QModelIndex();
    return model()->index(qMax(1, to.row()), qMax(1, to.column()));
}

void FlexGrid::keyboardSearch(const QString &search)
{
    // Typing jumps to a cell that starts with the typed text; a header such
    // as "0" is not one to land on.
    const QModelIndex before = currentIndex();
    QTableWidget::keyboardSearch(search);
    if (currentIndex().isValid() && isFixed(currentIndex()))
        setCurrentIndex(before);
}

void FlexGrid::styleCell(int r, int c)
{
    QTableWidgetItem *it = item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(r, c, it);
    }
    if (r == 0 || c == 0) {
        it->setBackground(palette().button());
        it->setForeground(palette().buttonText());
    }
}
