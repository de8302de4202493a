// GKSC_FENETRE_MOD: the windows of the window layer (see the header).
#include "Gksfen/GKSC_FENETRE_MOD.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "Gksfen/GKSC_CONSOLE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"

namespace GKSC_FENETRE_MOD {

int GKSC_DELAI_ATTENTE_MS = -1;

namespace {

using GKSC_TRAME_MOD::NB_NUMEROS;

constexpr Poignee POIGNEE_SANS_ECRAN = 0x7F000000;  // handles without a display: this + number

struct Fenetre {
  Poignee POIGNEE = 0;
  bool VISIBLE = false;
  bool ATTACHEE = false;
  XImage* IMAGE = nullptr;
};

struct Anneau {
  std::array<int, 6> CODE{}, X{}, Y{};
  int ECRITURE = 0, LECTURE = 0;
  int TOUCHE = 0, CARACTERE = 0;
};

// One message of the pump: what the window procedure stores.
enum Genre { SOURIS, TOUCHE_BAS, TOUCHE_HAUT, CARACTERE };
struct Message {
  int NUMERO = 0, GENRE = SOURIS, CODE = 0, X = 0, Y = 0;
};

std::array<Fenetre, NB_NUMEROS> FENETRES;
std::array<Anneau, NB_NUMEROS> ANNEAUX;
std::deque<Message> FILE_MESSAGES;
int NB_FENETRES = 0;
Poignee ACTIVE = 0, FOCUS = 0;
std::string PRESSE_PAPIERS;
bool PRESSE_PAPIERS_PLEIN = false;

Display* ECRAN = nullptr;
bool ECRAN_ESSAYE = false, ECRAN_PERDU = false;
Atom WM_DELETE = 0;
// Last left press (server time, position) and the double-click memory of
// the other buttons.
Time DERNIER_CLIC[4] = {0, 0, 0, 0};
int DERNIER_X[4] = {0, 0, 0, 0}, DERNIER_Y[4] = {0, 0, 0, 0};
constexpr Time DELAI_DOUBLE_CLIC = 500;

bool AFFICHAGE() { return ECRAN && !ECRAN_PERDU; }

int ERREUR_X(Display*, XErrorEvent*) { return 0; }  // a stale window: ignored

int ERREUR_ES_X(Display*) {
  if (!ECRAN_PERDU)
    GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE("GKS : connexion a l'ecran X11 perdue, les fenetres sont dessinees en memoire seulement");
  ECRAN_PERDU = true;
  return 0;
}

void SORTIE_ES_X(Display*, void*) {}  // the run goes on without the display

void CONNECTER() {
  if (ECRAN_ESSAYE) return;
  ECRAN_ESSAYE = true;
  const char* d = std::getenv("DISPLAY");
  if (d && *d) ECRAN = XOpenDisplay(nullptr);
  if (!ECRAN) {
    GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE("GKS : pas d'ecran X11, les fenetres sont dessinees en memoire seulement");
    return;
  }
  XSetErrorHandler(ERREUR_X);
  XSetIOErrorHandler(ERREUR_ES_X);
  XSetIOErrorExitHandler(ECRAN, SORTIE_ES_X, nullptr);
  WM_DELETE = XInternAtom(ECRAN, "WM_DELETE_WINDOW", False);
}

Window XFEN(int n) { return Window(FENETRES[std::size_t(n)].POIGNEE); }

void LIBERER_IMAGE(Fenetre& f) {
  if (f.IMAGE) XDestroyImage(f.IMAGE);  // frees its pixels too
  f.IMAGE = nullptr;
}

// The window's image of the raster's size (created or resized).
XImage* IMAGE(int n) {
  Fenetre& f = FENETRES[std::size_t(n)];
  const auto& s = GKSC_TRAME_MOD::GKSC_SURFACES[std::size_t(n)];
  if (f.IMAGE && f.IMAGE->width == s.LARGEUR && f.IMAGE->height == s.HAUTEUR) return f.IMAGE;
  LIBERER_IMAGE(f);
  const int ecran = DefaultScreen(ECRAN);
  Visual* v = DefaultVisual(ECRAN, ecran);
  if (v->c_class != TrueColor) return nullptr;
  const int profondeur = DefaultDepth(ECRAN, ecran);
  f.IMAGE = XCreateImage(ECRAN, v, unsigned(profondeur), ZPixmap, 0, nullptr, unsigned(s.LARGEUR), unsigned(s.HAUTEUR), 32, 0);
  if (!f.IMAGE) return nullptr;
  f.IMAGE->data = static_cast<char*>(std::calloc(std::size_t(f.IMAGE->bytes_per_line) * std::size_t(s.HAUTEUR), 1));
  if (!f.IMAGE->data) LIBERER_IMAGE(f);
  return f.IMAGE;
}

unsigned long COMPOSANTE(unsigned v, unsigned long masque) {
  if (!masque) return 0;
  int decalage = 0;
  while (!((masque >> decalage) & 1)) ++decalage;
  unsigned long bits = masque >> decalage;
  int n = 0;
  while (bits & 1) {
    ++n;
    bits >>= 1;
  }
  return ((n >= 8 ? (unsigned long)v << (n - 8) : (unsigned long)v >> (8 - n)) << decalage) & masque;
}

void PEINDRE(int n, int x0, int y0, int x1, int y1) {
  if (!AFFICHAGE() || n < 1 || n >= NB_NUMEROS) return;
  Fenetre& f = FENETRES[std::size_t(n)];
  if (!f.POIGNEE || !f.VISIBLE) return;
  XImage* im = IMAGE(n);
  if (!im) return;
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, im->width - 1);
  y1 = std::min(y1, im->height - 1);
  if (x0 > x1 || y0 > y1) return;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const auto c = GKSC_TRAME_MOD::GKSC_PIXEL_RVB(n, x, y);
      XPutPixel(im, x, y, COMPOSANTE(c.R, im->red_mask) | COMPOSANTE(c.V, im->green_mask) | COMPOSANTE(c.B, im->blue_mask));
    }
  GC gc = DefaultGC(ECRAN, DefaultScreen(ECRAN));
  XPutImage(ECRAN, XFEN(n), gc, im, x0, y0, x0, y0, unsigned(x1 - x0 + 1), unsigned(y1 - y0 + 1));
  XFlush(ECRAN);
}

void PEINDRE_TOUT(int n) {
  const auto& s = GKSC_TRAME_MOD::GKSC_SURFACES[std::size_t(n)];
  PEINDRE(n, 0, 0, s.LARGEUR - 1, s.HAUTEUR - 1);
}

int NUMERO_X(Window w) {
  for (int n = 1; n < NB_NUMEROS; ++n)
    if (FENETRES[std::size_t(n)].POIGNEE && Window(FENETRES[std::size_t(n)].POIGNEE) == w) return n;
  return 0;
}

// Virtual-key code of an X11 key symbol (0: none).
int TOUCHE_VIRTUELLE(KeySym k) {
  if (k >= XK_a && k <= XK_z) return int(k - XK_a) + 'A';
  if ((k >= XK_A && k <= XK_Z) || (k >= XK_0 && k <= XK_9)) return int(k);
  if (k >= XK_F1 && k <= XK_F24) return 0x70 + int(k - XK_F1);
  if (k >= XK_KP_0 && k <= XK_KP_9) return 0x60 + int(k - XK_KP_0);
  switch (k) {
    case XK_BackSpace: return 0x08;
    case XK_Tab: return 0x09;
    case XK_Return: case XK_KP_Enter: return 0x0D;
    case XK_Shift_L: case XK_Shift_R: return 0x10;
    case XK_Control_L: case XK_Control_R: return 0x11;
    case XK_Pause: return 0x13;
    case XK_Escape: return 0x1B;
    case XK_space: return 0x20;
    case XK_Prior: return 0x21;
    case XK_Next: return 0x22;
    case XK_End: return 0x23;
    case XK_Home: return 0x24;
    case XK_Left: return 0x25;
    case XK_Up: return 0x26;
    case XK_Right: return 0x27;
    case XK_Down: return 0x28;
    case XK_Insert: return 0x2D;
    case XK_Delete: return 0x2E;
    default: return 0;
  }
}

// The window procedure: one X11 event into the messages it makes.
void TRADUIRE(XEvent& e) {
  const int n = NUMERO_X(e.xany.window);
  if (!n) return;
  switch (e.type) {
    case Expose:
      PEINDRE(n, e.xexpose.x, e.xexpose.y, e.xexpose.x + e.xexpose.width - 1, e.xexpose.y + e.xexpose.height - 1);
      break;
    case ConfigureNotify: {
      const auto& s = GKSC_TRAME_MOD::GKSC_SURFACES[std::size_t(n)];
      if (e.xconfigure.width != s.LARGEUR || e.xconfigure.height != s.HAUTEUR) {
        GKSC_TRAME_MOD::GKSC_DIMENSIONNER(n, e.xconfigure.width, e.xconfigure.height);
        PEINDRE_TOUT(n);
      }
      break;
    }
    case MotionNotify:
      FILE_MESSAGES.push_back({n, SOURIS, 0, e.xmotion.x & 0xFFFF, e.xmotion.y & 0xFFFF});
      break;
    case ButtonPress:
    case ButtonRelease: {
      const unsigned b = e.xbutton.button;
      if (b < 1 || b > 3) break;  // the wheel is not a button
      const int bouton = b == 1 ? 1 : b == 2 ? 2 : 3;
      int code = e.type == ButtonPress ? bouton : -bouton;
      if (e.type == ButtonPress) {
        const bool double_clic = DERNIER_CLIC[b] && e.xbutton.time - DERNIER_CLIC[b] <= DELAI_DOUBLE_CLIC &&
                                 std::abs(e.xbutton.x - DERNIER_X[b]) <= 4 && std::abs(e.xbutton.y - DERNIER_Y[b]) <= 4;
        DERNIER_CLIC[b] = double_clic ? 0 : e.xbutton.time;
        DERNIER_X[b] = e.xbutton.x;
        DERNIER_Y[b] = e.xbutton.y;
        if (double_clic) {
          if (b != 1) break;  // a right or middle double click gives no press
          code = 4;
        }
      }
      FILE_MESSAGES.push_back({n, SOURIS, code, e.xbutton.x & 0xFFFF, e.xbutton.y & 0xFFFF});
      break;
    }
    case KeyPress:
    case KeyRelease: {
      char tampon[8] = {};
      KeySym k = 0;
      const int nb = XLookupString(&e.xkey, tampon, sizeof tampon, &k, nullptr);
      const int vk = TOUCHE_VIRTUELLE(k);
      if (e.type == KeyPress) {
        if (vk) FILE_MESSAGES.push_back({n, TOUCHE_BAS, vk, 0, 0});
        if (nb == 1) FILE_MESSAGES.push_back({n, CARACTERE, static_cast<unsigned char>(tampon[0]), 0, 0});
      } else if (vk) {
        FILE_MESSAGES.push_back({n, TOUCHE_HAUT, -vk, 0, 0});
      }
      break;
    }
    default: break;
  }
}

// Waits for an X11 event at most the delay; false when none came.
bool EVENEMENT_X(XEvent& e) {
  if (!AFFICHAGE()) return false;
  if (XPending(ECRAN) == 0 && !ECRAN_PERDU) {
    pollfd p{ConnectionNumber(ECRAN), POLLIN, 0};
    if (poll(&p, 1, GKSC_DELAI_ATTENTE_MS) <= 0) return false;
    if (XPending(ECRAN) == 0) return false;
  }
  if (ECRAN_PERDU) return false;
  XNextEvent(ECRAN, &e);
  return !ECRAN_PERDU;
}

// Takes one message and hands it to the window it is for.
void POMPER() {
  if (FILE_MESSAGES.empty()) {
    XEvent e;
    if (!EVENEMENT_X(e)) return;
    TRADUIRE(e);
    if (FILE_MESSAGES.empty()) return;  // a repaint or a move of the window: one message all the same
  }
  const Message m = FILE_MESSAGES.front();
  FILE_MESSAGES.pop_front();
  Anneau& a = ANNEAUX[std::size_t(m.NUMERO)];
  switch (m.GENRE) {
    case SOURIS: GKSC_RANGER_EVENEMENT(m.NUMERO, m.X, m.Y, m.CODE); break;
    case TOUCHE_BAS:
    case TOUCHE_HAUT: a.TOUCHE = m.CODE; break;
    case CARACTERE: a.CARACTERE = m.CODE; break;
    default: break;
  }
}

}  // namespace

// ---- class and windows ------------------------------------------------------------
int GKSC_INIT_CLASSE(Poignee, Poignee, std::string_view, int) {
  for (int n = 1; n < NB_NUMEROS; ++n)
    if (FENETRES[std::size_t(n)].POIGNEE) GKSC_DETRUIRE_FENETRE(FENETRES[std::size_t(n)].POIGNEE);
  FENETRES = {};
  ANNEAUX = {};
  FILE_MESSAGES.clear();
  NB_FENETRES = 0;
  CONNECTER();
  return 1;
}

Poignee GKSC_CREER_FENETRE(std::string_view titre, int, int x, int y, int largeur, int hauteur, Poignee, Poignee,
                           Poignee, int numero, int&) {
  if (numero < 1 || numero >= NB_NUMEROS) return 0;
  CONNECTER();
  Fenetre& f = FENETRES[std::size_t(numero)];
  if (f.POIGNEE) GKSC_DETRUIRE_FENETRE(f.POIGNEE);
  largeur = std::max(largeur, 1);
  hauteur = std::max(hauteur, 1);
  GKSC_TRAME_MOD::GKSC_LIBERER(numero);
  GKSC_TRAME_MOD::GKSC_DIMENSIONNER(numero, largeur, hauteur);
  if (AFFICHAGE()) {
    const int ecran = DefaultScreen(ECRAN);
    const Window w = XCreateSimpleWindow(ECRAN, RootWindow(ECRAN, ecran), x, y, unsigned(largeur), unsigned(hauteur), 0,
                                         BlackPixel(ECRAN, ecran), BlackPixel(ECRAN, ecran));
    const std::string t(titre.substr(0, titre.find('\0')));
    XStoreName(ECRAN, w, t.c_str());
    XSizeHints h{};
    h.flags = PPosition | PSize | USPosition;
    h.x = x;
    h.y = y;
    h.width = largeur;
    h.height = hauteur;
    XSetWMNormalHints(ECRAN, w, &h);
    XSelectInput(ECRAN, w, ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                               PointerMotionMask | StructureNotifyMask);
    XSetWMProtocols(ECRAN, w, &WM_DELETE, 1);
    XFlush(ECRAN);
    f.POIGNEE = Poignee(w);
  } else {
    f.POIGNEE = POIGNEE_SANS_ECRAN + numero;
  }
  f.ATTACHEE = false;
  ++NB_FENETRES;
  return f.POIGNEE;
}

void GKSC_ATTACHER_FENETRE(Poignee fenetre, int numero, int&) {
  if (numero < 1 || numero >= NB_NUMEROS) return;
  CONNECTER();
  Fenetre& f = FENETRES[std::size_t(numero)];
  int l = 1, h = 1;
  f.VISIBLE = false;
  if (AFFICHAGE() && fenetre) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(ECRAN, Window(fenetre), &a)) {
      l = a.width;
      h = a.height;
      f.VISIBLE = a.map_state == IsViewable;
      XSelectInput(ECRAN, Window(fenetre), ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                                               ButtonReleaseMask | PointerMotionMask | StructureNotifyMask);
    }
  }
  GKSC_TRAME_MOD::GKSC_LIBERER(numero);
  GKSC_TRAME_MOD::GKSC_DIMENSIONNER(numero, l, h);
  f.POIGNEE = fenetre;
  f.ATTACHEE = true;
  ++NB_FENETRES;
}

int GKSC_DETRUIRE_FENETRE(Poignee fenetre) {
  const int n = GKSC_NUMERO_FENETRE(fenetre);
  if (!n) return 0;
  Fenetre& f = FENETRES[std::size_t(n)];
  LIBERER_IMAGE(f);  // the image is the client's: freed with or without the server
  if (AFFICHAGE()) {
    if (!f.ATTACHEE) XDestroyWindow(ECRAN, Window(f.POIGNEE));
    XFlush(ECRAN);
  }
  f = Fenetre{};
  GKSC_TRAME_MOD::GKSC_LIBERER(n);
  NB_FENETRES = std::max(NB_FENETRES - 1, 0);
  return 1;
}

int GKSC_MONTRER_FENETRE(Poignee fenetre, int commande) {
  const int n = GKSC_NUMERO_FENETRE(fenetre);
  if (!n) return 0;
  Fenetre& f = FENETRES[std::size_t(n)];
  const int avant = f.VISIBLE ? 1 : 0;
  const bool montrer = commande != SW_HIDE && commande != SW_SHOWMINIMIZED;
  if (AFFICHAGE() && !f.ATTACHEE) {
    if (montrer) {
      XMapRaised(ECRAN, Window(f.POIGNEE));
    } else if (commande == SW_SHOWMINIMIZED) {
      XIconifyWindow(ECRAN, Window(f.POIGNEE), DefaultScreen(ECRAN));
    } else {
      XUnmapWindow(ECRAN, Window(f.POIGNEE));
    }
    XSync(ECRAN, False);
  }
  f.VISIBLE = montrer;
  if (montrer) PEINDRE_TOUT(n);
  return avant;
}

int GKSC_DEPLACER_FENETRE(Poignee fenetre, int x, int y, int largeur, int hauteur) {
  const int n = GKSC_NUMERO_FENETRE(fenetre);
  if (!n || largeur < 1 || hauteur < 1) return 0;
  if (AFFICHAGE()) XMoveResizeWindow(ECRAN, Window(fenetre), x, y, unsigned(largeur), unsigned(hauteur));
  GKSC_TRAME_MOD::GKSC_DIMENSIONNER(n, largeur, hauteur);
  PEINDRE_TOUT(n);
  return 1;
}

void GKSC_QL_RECTANGLE_CLIENT(Poignee fenetre, int& gauche, int& haut, int& droite, int& bas) {
  gauche = haut = droite = bas = 0;
  const int n = GKSC_NUMERO_FENETRE(fenetre);
  if (!n) return;
  const auto& s = GKSC_TRAME_MOD::GKSC_SURFACES[std::size_t(n)];
  droite = s.LARGEUR;
  bas = s.HAUTEUR;
}

int GKSC_QL_METRIQUE_SYSTEME(int index) {
  switch (index) {
    case SM_CXSCREEN: return AFFICHAGE() ? DisplayWidth(ECRAN, DefaultScreen(ECRAN)) : 1920;
    case SM_CYSCREEN: return AFFICHAGE() ? DisplayHeight(ECRAN, DefaultScreen(ECRAN)) : 1080;
    default: return 0;  // no caption, no frame, no border
  }
}

Poignee GKSC_QL_MOT_FENETRE(Poignee, int index) { return index == GWL_HINSTANCE ? Poignee(1) : Poignee(0); }

Poignee GKSC_QL_DC(Poignee fenetre) { return fenetre; }

int GKSC_NUMERO_FENETRE(Poignee fenetre) {
  if (!fenetre) return 0;
  for (int n = 1; n < NB_NUMEROS; ++n)
    if (FENETRES[std::size_t(n)].POIGNEE == fenetre) return n;
  return 0;
}

Poignee GKSC_POIGNEE(int numero) {
  return numero >= 1 && numero < NB_NUMEROS ? FENETRES[std::size_t(numero)].POIGNEE : 0;
}

void GKSC_FX_TITRE(int numero, std::string_view titre) {
  if (numero < 1 || numero >= NB_NUMEROS || !FENETRES[std::size_t(numero)].POIGNEE || !AFFICHAGE() ||
      FENETRES[std::size_t(numero)].ATTACHEE)
    return;
  const std::string t(titre.substr(0, std::min<std::size_t>(titre.size(), 255)));
  XStoreName(ECRAN, XFEN(numero), t.c_str());
  XFlush(ECRAN);
}

void GKSC_PRESENTER(int numero) {
  int x0, y0, x1, y1;
  if (GKSC_TRAME_MOD::GKSC_PRENDRE_MODIFICATION(numero, x0, y0, x1, y1)) PEINDRE(numero, x0, y0, x1, y1);
}

bool GKSC_AFFICHAGE() { return AFFICHAGE(); }

void GKSC_OUBLIER_ECRAN() {
  for (int n = 1; n < NB_NUMEROS; ++n)
    if (FENETRES[std::size_t(n)].POIGNEE) GKSC_DETRUIRE_FENETRE(FENETRES[std::size_t(n)].POIGNEE);
  for (Fenetre& f : FENETRES) LIBERER_IMAGE(f);
  FENETRES = {};
  FILE_MESSAGES.clear();
  if (ECRAN) XCloseDisplay(ECRAN);
  ECRAN = nullptr;
  ECRAN_ESSAYE = ECRAN_PERDU = false;
}

unsigned long GKSC_FENETRE_X11(int numero) {
  return AFFICHAGE() && numero >= 1 && numero < NB_NUMEROS ? (unsigned long)FENETRES[std::size_t(numero)].POIGNEE : 0;
}

// ---- events -------------------------------------------------------------------------
void GKSC_RANGER_EVENEMENT(int numero, int x, int y, int code) {
  Anneau& a = ANNEAUX[std::size_t(numero >= 0 && numero < NB_NUMEROS ? numero : 0)];
  if (a.CODE[std::size_t(a.ECRITURE)] != 0) {
    a.ECRITURE = (a.ECRITURE + 1) % 6;
    if (a.ECRITURE == a.LECTURE) a.LECTURE = (a.LECTURE + 1) % 6;  // the oldest unread event is dropped
  }
  a.X[std::size_t(a.ECRITURE)] = x;
  a.Y[std::size_t(a.ECRITURE)] = y;
  a.CODE[std::size_t(a.ECRITURE)] = code;
}

void GKSC_POSTER_TOUCHE(int numero, int touche, int caractere) {
  const int n = numero >= 0 && numero < NB_NUMEROS ? numero : 0;
  if (touche) FILE_MESSAGES.push_back({n, TOUCHE_BAS, touche, 0, 0});
  if (caractere) FILE_MESSAGES.push_back({n, CARACTERE, caractere, 0, 0});
  if (touche) FILE_MESSAGES.push_back({n, TOUCHE_HAUT, -touche, 0, 0});
}

void GKSC_POSTER_APPUI_TOUCHE(int numero, int touche) {
  const int n = numero >= 0 && numero < NB_NUMEROS ? numero : 0;
  if (touche) FILE_MESSAGES.push_back({n, touche > 0 ? TOUCHE_BAS : TOUCHE_HAUT, touche, 0, 0});
}

void GKSC_POSTER_SOURIS(int numero, int x, int y, int code) {
  FILE_MESSAGES.push_back({numero >= 0 && numero < NB_NUMEROS ? numero : 0, SOURIS, code, x, y});
}

void GKSC_ATTENDRE_EVENEMENT(int numero, int& pompe, int& bouton, int& x, int& y, int& caractere, int& touche,
                             int& double_clic) {
  if (pompe == 0) {
    pompe = 1;
  } else {
    // What a request drew (a menu, its echo) shows before the wait for
    // the user, not only once the request is over.
    if (numero >= 1 && numero < NB_NUMEROS) GKSC_PRESENTER(numero);
    POMPER();
  }
  Anneau& a = ANNEAUX[std::size_t(numero >= 0 && numero < NB_NUMEROS ? numero : 0)];
  const std::size_t i = std::size_t(a.LECTURE);
  x = a.X[i];
  y = a.Y[i];
  caractere = a.CARACTERE;
  touche = a.TOUCHE;
  bouton = a.CODE[i] == 4 ? 1 : a.CODE[i];
  double_clic = a.CODE[i] == 4 ? 1 : -1;
  a.CODE[i] = 0;
  a.CARACTERE = a.TOUCHE = 0;
  if (a.LECTURE != a.ECRITURE) a.LECTURE = (a.LECTURE + 1) % 6;
}

void GKSC_PLACER_CURSEUR(int numero, int x, int y) {
  GKSC_RANGER_EVENEMENT(numero, x, y, 0);
  if (AFFICHAGE() && numero >= 1 && numero < NB_NUMEROS && FENETRES[std::size_t(numero)].POIGNEE) {
    XWarpPointer(ECRAN, None, XFEN(numero), 0, 0, 0, 0, x, y);
    XFlush(ECRAN);
  }
}

void GKSC_LIMITER_CURSEUR(int numero, int xmin, int, int xmax, int) {
  if (!AFFICHAGE()) return;
  if (xmin == 0 && xmax == 0) {
    XUngrabPointer(ECRAN, CurrentTime);
  } else if (numero >= 1 && numero < NB_NUMEROS && FENETRES[std::size_t(numero)].VISIBLE) {
    // The pointer is held inside the window (the rectangle's own bounds are
    // the echo's: the window is the finest confinement the server offers).
    XGrabPointer(ECRAN, XFEN(numero), True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                 GrabModeAsync, XFEN(numero), None, CurrentTime);
  }
  XFlush(ECRAN);
}

Poignee GKSC_QL_FENETRE_ACTIVE() { return ACTIVE; }

Poignee GKSC_FX_FENETRE_ACTIVE(Poignee fenetre) {
  const Poignee avant = ACTIVE;
  ACTIVE = fenetre;
  return avant;
}

Poignee GKSC_QL_FOCUS() { return FOCUS; }

Poignee GKSC_FX_FOCUS(Poignee fenetre) {
  const Poignee avant = FOCUS;
  FOCUS = fenetre;
  const int n = GKSC_NUMERO_FENETRE(fenetre);
  if (n && AFFICHAGE() && FENETRES[std::size_t(n)].VISIBLE) {
    XSetInputFocus(ECRAN, Window(fenetre), RevertToParent, CurrentTime);
    XFlush(ECRAN);
  }
  return avant;
}

int GKSC_COPIER_TEXTE(int, std::string_view texte, int debut, int fin) {
  const int n = std::max(fin - debut, 0);
  const std::size_t d = std::size_t(std::max(debut - 1, 0));
  PRESSE_PAPIERS = d < texte.size() ? std::string(texte.substr(d, std::size_t(n))) : std::string();
  PRESSE_PAPIERS_PLEIN = true;
  return n;
}

int GKSC_COLLER_TEXTE(int, std::string& texte, int debut, int fin, int longueur, int capacite) {
  if (!PRESSE_PAPIERS_PLEIN) return -1;
  const int place = capacite - longueur + (fin - debut);
  const int n = std::max(std::min(place, int(PRESSE_PAPIERS.size())), 0);
  if (int(texte.size()) < capacite) texte.resize(std::size_t(capacite), ' ');
  const std::string queue = texte.substr(std::size_t(fin - 1), std::size_t(std::max(longueur - fin + 1, 0)));
  texte.replace(std::size_t(debut - 1), std::size_t(n), PRESSE_PAPIERS.substr(0, std::size_t(n)));
  texte.replace(std::size_t(debut - 1 + n), queue.size(), queue);
  texte.resize(std::size_t(capacite));
  return n;
}

}  // namespace GKSC_FENETRE_MOD
