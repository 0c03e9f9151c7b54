#pragma once

#include <QTableWidget>

// A data grid whose row 0 and column 0 are ordinary cells styled as fixed
// headers, with a current cell (Row, Col) that code moves anywhere and
// clicks move to data cells only. The arrow keys move the highlighted cell
// over the data cells only; Tab leaves the grid.
class FlexGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent);

    int Rows() const { return rowCount(); }
    void SetRows(int n);
    int Cols() const { return columnCount(); }
    void SetCols(int n);
    int Row() const { return m_row; }
    void SetRow(int r);
    int Col() const { return m_col; }
    void SetCol(int c);

    QString TextMatrix(int r, int c) const;
    void SetTextMatrix(int r, int c, const QString &text);
    // The current cell's text.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void SetText(const QString &text) { SetTextMatrix(m_row, m_col, text); }
    // Adds a row; tabs separate the cells' texts.
    void AddItem(const QString &tabbed);
    // Header cells (row 0 or column 0) are centred.
    void CentreCell(int r, int c);

    void keyboardSearch(const QString &search) override;

signals:
    // The grid was clicked; a click on a data cell made it current.
    void cellClicked2();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    static bool isFixed(const QModelIndex &index)
    {
        return index.row() == 0 || index.column() == 0;
    }
    void styleCell(int r, int c);
    int m_row = 0;
    int m_col = 0;
};
