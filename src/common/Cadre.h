// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <typeinfo>

struct AppContext;
class QColor;
class QMdiSubWindow;

// The main frame as its windows see it, through AppContext::mdi: the frame's own class lives
// above the windows and is never included by them.
class Cadre : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    // Opens the frame's window of class W, made on the context, or gives the focus to it when
    // it is already shown. Returns the window.
    template <class W>
    W* OuvreOutil()
    {
        return static_cast<W*>(ouvre(typeid(W), [](AppContext& ctx) -> QWidget* { return new W(ctx); }));
    }
    // The window of class W if it is open.
    template <class W>
    W* fenetre() const
    {
        return static_cast<W*>(ouverte(typeid(W)));
    }
    // Shows a window as a child window of the frame, where the window placed itself.
    virtual QMdiSubWindow* ajouteFenetre(QWidget* window) = 0;
    // The frame's outer size, in twips.
    virtual QSize tailleEnTwips() const = 0;

    virtual void metCouleurFenetre(const QColor& color) = 0;  // background of the client area
    virtual void metCouleurBarre(const QColor& color) = 0;    // background of the tool bar

protected:
    // The open window of a class, or else a new one that `cree` makes.
    virtual QWidget* ouvre(const std::type_info& classe, QWidget* (*cree)(AppContext& ctx)) = 0;
    virtual QWidget* ouverte(const std::type_info& classe) const = 0;
};
