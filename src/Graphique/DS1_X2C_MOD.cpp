// The frame, the title band, the legend and the reference mark.
#include "Graphique/DS1_X2C_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Base/QOR_TYPE_PB.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_CENTRAGE_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace DS1_X2C_MOD {

namespace {

namespace A = DS1_X2A_MOD;

// Room of the general title in the band.
constexpr std::size_t PLACE_TITRE = 60;

void LOC_SEGMENT(double x0, double y0, double x1, double y1) {
  const double x[2] = {x0, x1}, y[2] = {y0, y1};
  A::DS1_X2_ECRITURE_POLYGONE(2, x, y);
}

// Sheet transformation of output k current and active, the drawing one
// inactive; or back.
void LOC_FEUILLE(const XXDS7_PIL_MOD::Postes& postes, std::size_t k, bool feuille) {
  const int tf = postes.DS1_PRM_ITRN[k][0], td = postes.DS1_PRM_ITRN[k][1];
  if (feuille) {
    if (td != 0) BEK_TRNS_MOD::BEK_DESACTIVER_TRANSFORMATION(td);
    if (tf != 0) {
      BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(tf);
      BEK_TRNS_MOD::BEK_FX_TRANSFORMATION(tf);
    }
  } else {
    if (tf != 0) BEK_TRNS_MOD::BEK_DESACTIVER_TRANSFORMATION(tf);
    if (td != 0) {
      BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(td);
      BEK_TRNS_MOD::BEK_FX_TRANSFORMATION(td);
    }
  }
}

// The width of a text written at (x, y) on the frame's sheet: its extent
// as the output's driver lays it out, else its character count times the
// nominal character width lu.
double LOC_LARGEUR_TEXTE(const XXDS7_PIL_MOD::Postes& postes, std::size_t k, double x, double y, std::string_view t,
                         double lu) {
  if (t.empty()) return 0;
  if (const int tf = postes.DS1_PRM_ITRN[k][0]; tf != 0) {
    double cx = 0, cy = 0, ex[4] = {}, ey[4] = {};
    QOR_BEKGKS_IHM::BEK_QL_EMPRISE_TEXTE0(tf, x, y, std::string(t), cx, cy, ex, ey);
    return std::max({ex[0], ex[1], ex[2], ex[3]}) - std::min({ex[0], ex[1], ex[2], ex[3]});
  }
  return double(t.size()) * lu;
}

// A frame's edges on the sheet.
struct Cadre {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The frame of output k1 on its display: the whole display (on the screen
// with mouse menus, their drawing area), less the outer margin and the
// bottom share the output keeps.
Cadre LOC_CADRE_AFFICHAGE(const XXDS7_PIL_MOD::Postes& postes,
                          const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, DS1_X2_MOD::Etendue& etendue,
                          const DS1_INIT_ENV_MOD::Fenetre& fenetre, int k1) {
  const std::size_t k = std::size_t(k1 - 1);
  double w = 0, h = 0;
  int lt = 0, ht = 0;
  QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(postes.DS1_IPLT[k], w, h, lt, ht);
  Cadre c{0, w, 0, h};
  double f = postes.DR1_XFENET[k];
  bool menus = false, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(etendue, 0, menus, clavier);
  if (menus && k1 == 1) {
    // The screen's frame lies in the drawing area of the mouse-menu layout,
    // inside the bars; an area not laid out (an edge near 0) leaves it the
    // whole display.
    const auto& z = fenetre.DS1_ZONE_DESSIN_MENUS;
    if (std::all_of(z.begin(), z.end(), [](double v) { return std::abs(v) >= 0.001; })) c = Cadre{z[0], z[1], z[2], z[3]};
    f = 0;
  }
  const double m = parametres.DR1_XMGEXT[k] / 100;
  const double hauteur = c.y1 - c.y0;
  c.x0 += m;
  c.x1 -= m;
  c.y0 += m + f * hauteur;
  c.y1 -= m;
  return c;
}

// The screen's frame when the page is the plotter's (iopt 1: cleared):
// narrowed to the plotter page's proportions, the plotter's parameter set
// and size factor taken; a page not known keeps the screen's (message).
void LOC_CADRE_PAGE_TRACEUR(DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes, int iopt, Cadre& c) {
  const int tf = postes.DS1_PRM_ITRN[0][0];
  if (tf != 0) {
    BEK_TRNS_MOD::BEK_FX_TRANSFORMATION(tf);
    QOR_BEKGKS_IHM::BEK_FX_CLOTURE0(c.x0, c.x1, c.y0, c.y1);
    if (iopt == 1) QOR_BEKGKS_IHM::BEK_EFFACER_FENETRE0(tf);
  }
  double w2 = 0, h2 = 0;
  int lt = 0, ht = 0;
  QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(postes.DS1_IPLT[1], w2, h2, lt, ht);
  if (w2 < 1.0e-5 || h2 < 1.0e-5) {
    // A plotter whose page is not known: the screen's own proportions.
    QORERR_MOD::QORERR_SIGNALER(1098, 4);
    return;
  }
  const double r = w2 / h2;
  if ((c.y1 - c.y0) / (c.x1 - c.x0) > r) {
    const double d = ((c.y1 - c.y0) - (c.x1 - c.x0) * r) / 2;
    c.y0 += d;
    c.y1 -= d;
  } else {
    const double d = ((c.x1 - c.x0) - (c.y1 - c.y0) / r) / 2;
    c.x0 += d;
    c.x1 -= d;
  }
  vue.DS1_JEU_PARAMETRES = 2;
  vue.DS1_FACTEUR_TAILLE = (c.y1 - c.y0) / w2;
}

// On output k's sheet: clipping and window on the frame, cleared (iopt 1,
// the screen), the background filled (iopt 1), the frame's outline.
void LOC_FOND_CONTOUR(const XXDS7_PIL_MOD::Postes& postes, const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                      int k1, int iopt, const Cadre& c) {
  const std::size_t k = std::size_t(k1 - 1);
  QOR_BEKGKS_IHM::BEK_FX_CLOTURE0(c.x0, c.x1, c.y0, c.y1);
  QOR_BEKGKS_IHM::BEK_FX_FENETRE0(c.x0, c.x1, c.y0, c.y1);
  if (k1 == 1 && iopt == 1 && postes.DS1_PRM_ITRN[k][0] != 0)
    QOR_BEKGKS_IHM::BEK_EFFACER_FENETRE0(postes.DS1_PRM_ITRN[k][0]);
  if (iopt == 1 && parametres.DR1_ICOULFOND > 0) {
    const double rx[4] = {c.x0, c.x1, c.x1, c.x0}, ry[4] = {c.y0, c.y0, c.y1, c.y1};
    QOR_BEKGKS_IHM::BEK_FX_STYLE_POLYGONE0(1);
    BEK_SORT_MOD::BEK_FX_COULEUR_POLYGONE(parametres.DR1_ICOULFOND - 1);
    QOR_BEKGKS_IHM::BEK_POLYGONE0(4, rx, ry);
  }
  A::DS1_X2_FIXERCOULEURTYPETRAIT(postes, parametres, A::DR1_ICOUL_CADRE(parametres), 1);
  const double cx[5] = {c.x0, c.x1, c.x1, c.x0, c.x0}, cy[5] = {c.y0, c.y0, c.y1, c.y1, c.y0};
  A::DS1_X2_ECRITURE_POLYGONE(5, cx, cy);
}

// The title band's fixed texts at height yt (character width cw, parameter
// set s): the company at the left, "- QOR" at the right.
void LOC_BANDEAU(const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                 const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, std::size_t k, std::size_t s,
                 const Cadre& c, double cw, double yt) {
  BEK_INP_MOD::BEK_FX_TYPE_ECHO_TEXTE(-1);
  QOR_BEKGKS_IHM::BEK_FX_POLICE_TEXTE0(3, 2);
  QOR_BEKGKS_IHM::BEK_FX_FACTEUR_TEXTE0(1.0);
  double lu = 0, hu = 0;
  A::DS1_X2_FIXERTAILLEUSERCOULEURCARACT(vue, postes, 0, parametres.DR1_XCRTR[s], parametres.DR1_YCRTR[s],
                                         A::DR1_ICOUL_CADRE(parametres), lu, hu);
  std::string societe = GST_GESTION_EDITION::MAIN_SOCIETE.substr(0, 12);
  societe.resize(12, ' ');
  QOR_BEKGKS_IHM::BEK_TEXTE0(c.x0 + cw, yt, "VIRMAT - " + societe);
  // "- QOR" ends inside the frame, half a character from its edge, when its
  // glyphs are wider than the nominal width.
  double xq = c.x1 - 6 * cw;
  if (const int tf = postes.DS1_PRM_ITRN[k][0]; tf != 0) {
    double cxx = 0, cyy = 0, ex[4] = {}, ey[4] = {};
    QOR_BEKGKS_IHM::BEK_QL_EMPRISE_TEXTE0(tf, xq, yt, "- QOR", cxx, cyy, ex, ey);
    xq -= std::max(0.0, std::max({ex[0], ex[1], ex[2], ex[3]}) - (c.x1 - 0.5 * cw));
  }
  QOR_BEKGKS_IHM::BEK_TEXTE0(xq, yt, "- QOR");
}

// The general title (from CAR) in the band between the fixed texts, its
// characters at most cw x ch, shortened after a word to fit; written with
// iopt 1 only.
void LOC_TITRE_BANDEAU(const XXDS7_PIL_MOD::Postes& postes, int iopt, std::size_t k, const Cadre& c, double cw,
                       double ch, double yt, CAR_MOD::TabCar& CAR) {
  int n = 0;
  std::string titre;
  QOR_LIREECRIRE_TITRE_GENERAL(0, n, titre, CAR);
  // The title never passes its room of characters: shortened after a word.
  titre = DS1_TEXTE_QUI_TIENT(std::string_view(titre).substr(0, std::size_t(std::clamp(n, 0, int(titre.size())))), 0,
                              [](std::string_view t) { return t.size() <= PLACE_TITRE; });
  n = titre == "..." ? 0 : int(titre.size());
  if (n <= 0) return;
  const double xs = c.x0 + 19 * cw, ws = (c.x1 - 7 * cw) - xs;
  const double ct = std::min(cw, ws / n);
  const double htt = cw > 0 ? ch * ct / cw : ch;
  if (htt > 0) QOR_BEKGKS_IHM::BEK_FX_HAUTEUR_TEXTE0(htt);
  if (iopt != 1 || ws <= 0 || htt <= 0) return;
  // Glyphs wider than the nominal width would pass the room: the title is
  // shortened after its last word that ends inside it, "..." marking the cut.
  QOR_BEKGKS_IHM::BEK_FX_POLICE_TEXTE0(A::DS1_X2_POLICE(postes), 2);
  auto debut = [&](std::size_t m) { return xs + 0.4 * (ws - ct * double(m)); };
  const std::string vu = DS1_TEXTE_QUI_TIENT(
      std::string_view(titre).substr(0, std::size_t(n)), 0,
      [&](std::string_view t) { return debut(t.size()) + LOC_LARGEUR_TEXTE(postes, k, 0, yt, t, ct) <= xs + ws; });
  if (vu != "...") A::DS1_X2_ECRITURECHAINECARACT(postes, debut(vu.size()), yt + 0.4 * (ch - htt), vu, int(vu.size()));
}

// Output k's drawing area: the frame less the legend's room (beneath, or
// at the left when the frame is narrow), the band of height hb and the
// inner margin mi; the clipping set on it.
void LOC_ZONE_DESSIN(const EtatCadre& cadre, DS1_X2A_MOD::Vue& vue, std::size_t k, Cadre c, double hb, double mi) {
  if (cadre.DS1_LEGENDE_VISIBLE) {
    if (c.x1 - cadre.DS1_X_LEGENDE >= cadre.DS1_Y_LEGENDE)
      c.y0 += cadre.DS1_Y_LEGENDE;
    else
      c.x1 = c.x0 + cadre.DS1_X_LEGENDE;
  }
  vue.DSC_XC0[k] = c.x0 + mi;
  vue.DSC_XC1[k] = c.x1 - mi;
  vue.DSC_YC0[k] = c.y0 + mi;
  vue.DSC_YC1[k] = c.y1 - hb - mi;
  QOR_BEKGKS_IHM::BEK_FX_CLOTURE0(vue.DSC_XC0[k], vue.DSC_XC1[k], vue.DSC_YC0[k], vue.DSC_YC1[k]);
}
}  // namespace

void DS1_X2C_DESSINCADRE_ECRITURETITRE(EtatCadre& cadre, DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                                       const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                       DS1_X2_MOD::Etendue& etendue, const DS1_INIT_ENV_MOD::Fenetre& fenetre, int iopt,
                                       CAR_MOD::TabCar& CAR) {
  const int k1 = A::DS1_SORTIE(postes);
  const std::size_t k = std::size_t(k1 - 1);
  Cadre c = LOC_CADRE_AFFICHAGE(postes, parametres, etendue, fenetre, k1);
  vue.DS1_JEU_PARAMETRES = k1;
  vue.DS1_FACTEUR_TAILLE = 1.0;
  if (k1 == 1 && postes.DS1_PRM_IPAGE == 2) LOC_CADRE_PAGE_TRACEUR(vue, postes, iopt, c);
  cadre.DS1_CADRE_XMIN = c.x0;
  cadre.DS1_CADRE_XMAX = c.x1;
  cadre.DS1_CADRE_YMIN = c.y0;
  cadre.DS1_CADRE_YMAX = c.y1;
  const std::size_t s = std::size_t(vue.DS1_JEU_PARAMETRES - 1);
  const double e = vue.DS1_FACTEUR_TAILLE;
  const double cw = parametres.DR1_XCRTR[s] * e / 100, ch = parametres.DR1_YCRTR[s] * e / 100;
  const double hb = 2 * ch, yt = c.y1 - 1.5 * ch;
  LOC_FEUILLE(postes, k, true);
  LOC_FOND_CONTOUR(postes, parametres, k1, iopt, c);
  LOC_BANDEAU(vue, postes, parametres, k, s, c, cw, yt);
  LOC_TITRE_BANDEAU(postes, iopt, k, c, cw, ch, yt, CAR);
  A::DS1_X2_FIXERCOULEURTYPETRAIT(postes, parametres, A::DR1_ICOUL_CADRE(parametres), 1);
  LOC_SEGMENT(c.x0, c.y1 - hb, c.x1, c.y1 - hb);
  DS1_DESSINEREPEREXYZ(cadre, vue, postes, parametres, cadre.DS1_X_REPERE, cadre.DS1_Y_REPERE);
  DS1_DESSINE_CONTOURLEGENDE(cadre, postes, parametres, cadre.DS1_X_LEGENDE, cadre.DS1_Y_LEGENDE, 1);
  LOC_FEUILLE(postes, k, false);
  LOC_ZONE_DESSIN(cadre, vue, k, c, hb, parametres.DR1_XMGINT[s] * e / 100);
}

std::string DS1_TEXTE_QUI_TIENT(std::string_view texte, std::size_t garde,
                                const std::function<bool(std::string_view)>& tient) {
  if (tient(texte)) return std::string(texte);
  garde = std::min(garde, texte.size());
  // The text up to fin, its trailing blanks and a last word of punctuation
  // alone (a separator " - " or " : " the cut would end on) dropped.
  auto raccourci = [&](std::size_t fin) {
    std::string t(texte.substr(0, fin));
    const auto blancs = [&] {
      while (!t.empty() && t.back() == ' ') t.pop_back();
    };
    blancs();
    const std::size_t mot = t.find_last_of(' ') + 1;
    if (mot > garde && mot < t.size() && t.find_first_not_of("-:;,", mot) == std::string::npos) {
      t.resize(mot);
      blancs();
    }
    return t + "...";
  };
  for (std::size_t p = texte.size(); p-- > garde;) {
    if (texte[p] != ' ' || (p > 0 && texte[p - 1] == ' ')) continue;
    const std::string t = raccourci(p);
    if (t.size() > 3 && tient(t)) return t;
  }
  // A single word longer than the room: cut in it, the cut marked.
  for (std::size_t p = texte.size(); p-- > garde;) {
    const std::string t = raccourci(p);
    if (t.size() > 3 && tient(t)) return t;
  }
  return raccourci(garde);
}

namespace {

// The label of a legend entry, its blanks closed up.
std::string LOC_ETIQUETTE(int ifam, int icase, int ikind) {
  const int cas = ifam == 14 ? icase / 10000 : icase;
  int lg = 0;
  std::string ligne, e;
  DS1_CENTRAGE_MOD::DS1_RENVOICHAINE_FCTVAL(1, ifam, cas, ikind, MDL_MODELE_MOD::MDL_TYPE_PB, lg, ligne);
  for (const char c : ligne.substr(0, std::size_t(std::max(lg, 0))))
    if (c != ' ' || (!e.empty() && e.back() != ' ')) e += c;
  while (!e.empty() && e.back() == ' ') e.pop_back();
  return e;
}

}  // namespace

std::vector<std::string> DS1_LIGNES_LEGENDE(int ifam, int icase, int ikind, std::string_view mention,
                                            std::string_view titre, std::size_t lignes,
                                            const std::function<bool(std::string_view)>& tient) {
  const std::string etiquette = LOC_ETIQUETTE(ifam, icase, ikind);
  std::string texte = etiquette;
  if (!mention.empty() || !titre.empty()) texte += "    ";
  texte += mention;
  const std::size_t garde = texte.size();  // the label and the mark: never cut
  if (!mention.empty() && !titre.empty()) texte += " - ";
  texte += titre;
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  std::vector<std::string> l;
  std::size_t pos = 0;
  const auto mot_fin = [&](std::size_t p) { return p == texte.size() || texte[p] == ' '; };
  const auto morceau = [&](std::size_t fin) {
    std::string m = texte.substr(pos, fin - pos);
    while (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
  };
  for (;;) {
    while (pos < texte.size() && texte[pos] == ' ') ++pos;
    if (pos >= texte.size()) break;
    const std::string_view reste = std::string_view(texte).substr(pos);
    const std::size_t g = garde > pos ? garde - pos : 0;
    // The last line allowed: the rest, its title cut after a word.
    if (l.size() + 1 >= std::max<std::size_t>(lignes, 1) && (g == 0 || tient(reste.substr(0, g)))) {
      l.push_back(DS1_TEXTE_QUI_TIENT(reste, g, tient));
      break;
    }
    // Else the words that fit; a first word longer than the room whole when
    // it is of the label or the mark, else cut inside.
    std::size_t fin = 0;
    for (std::size_t p = texte.size(); p > pos; --p)
      if (mot_fin(p) && !mot_fin(p - 1) && tient(morceau(p))) {
        fin = p;
        break;
      }
    if (fin == 0) {
      std::size_t p = pos;
      while (!mot_fin(p)) ++p;
      if (p > garde) {
        p = pos + 1;
        while (!mot_fin(p) && tient(morceau(p + 1))) ++p;
      }
      fin = p;
    }
    l.push_back(morceau(fin));
    pos = fin;
  }
  if (l.empty()) l.emplace_back();
  return l;
}

}  // namespace DS1_X2C_MOD

namespace {
namespace C = DS1_X2C_MOD;
namespace R = QOR_RESU_RESULTATS;
// A legend full even at half its pitch: the entries left out.
constexpr int MSG_LEGENDE = 2335, LEGENDE_PLEINE = 1;
}

void DS1_INIT_NBLIGNELEGENDE(DS1_X2C_MOD::EtatCadre& cadre) { cadre.DS1_NB_LIGNES_LEGENDE = 0; }

namespace {

// The mark and the title of an entry: for a result, the mark its stored
// title begins with; an entry kept whole is all mark.
std::pair<std::string, std::string> LOC_MENTION_TITRE(const C::EntreeLegende& e) {
  if (e.entiere) return {e.texte, {}};
  std::string_view titre = e.texte;
  const std::string mention = e.ikind >= 0 ? R::RESU_MENTION_TITRE(titre) : std::string();
  if (!mention.empty()) {
    titre.remove_prefix(mention.size());
    if (titre.starts_with(R::RESU_SEPARATEUR_MENTION)) titre.remove_prefix(R::RESU_SEPARATEUR_MENTION.size());
  }
  return {mention, std::string(titre)};
}

// Writes entries in the legend box at a line pitch of `pas` (the lines
// and characters as the box's pitch makes them): plan 0, each entry on at
// most three lines and those left; else plan[i] the lines entry i may take
// (its label and mark whole whatever). False when a label or a mark lost a
// line for want of room.
bool LOC_ECRIRE_ENTREES(C::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                        const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                        const std::vector<C::EntreeLegende>& entrees, const std::vector<std::size_t>* plan,
                        double pas) {
  namespace A = DS1_X2A_MOD;
  const double x = cadre.DS1_CADRE_XMIN + cadre.DS1_X_LEGENDE + cadre.DS1_LEGENDE_MARGE;
  const auto y = [&](int n) { return cadre.DS1_CADRE_YMIN + cadre.DS1_Y_LEGENDE - pas * (n + 1); };
  const std::size_t k = std::size_t(A::DS1_SORTIE(postes) - 1);
  C::LOC_FEUILLE(postes, k, true);
  const double haut = (k == 0 ? 180.0 / 2.5 : 100.0 / 2.5) * pas;
  double lu = 0, hu = 0;
  const auto taille = [&] {
    A::DS1_X2_FIXERTAILLEUSERCOULEURCARACT(vue, postes, 0, 100 * pas / 5, haut, A::DR1_ICOUL_CADRE(parametres), lu, hu);
  };
  taille();
  // The lines fit between the sample and the frame's right edge.
  const double xt = x + 0.013, place = cadre.DS1_CADRE_XMAX - 0.5 * cadre.DS1_LEGENDE_MARGE - xt;
  bool entier = true;
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    int libres = 0;
    while (libres < 3 && y(cadre.DS1_NB_LIGNES_LEGENDE + libres) >= cadre.DS1_CADRE_YMIN) ++libres;
    if (libres == 0) {
      entier = false;
      break;
    }
    const C::EntreeLegende& e = entrees[i];
    const auto [mention, titre] = LOC_MENTION_TITRE(e);
    const double y0 = y(cadre.DS1_NB_LIGNES_LEGENDE);
    const auto tient = [&](std::string_view t) { return C::LOC_LARGEUR_TEXTE(postes, k, xt, y0, t, lu) <= place; };
    const std::size_t permises = plan ? (*plan)[i] : std::size_t(libres);
    const auto lignes = C::DS1_LIGNES_LEGENDE(e.ifam, e.icase, e.ikind, mention, titre, permises, tient);
    if (e.echantillon) {
      A::DS1_X2_FIXERCOULEURTYPETRAIT(postes, parametres, e.icoul, 1);
      C::LOC_SEGMENT(x, y0, x + 0.01, y0);
    }
    // The text in the frame's colour and line, whatever the sample's width.
    A::DS1_X2_FIXERCOULEURTYPETRAIT(postes, parametres, A::DR1_ICOUL_CADRE(parametres), 1);
    taille();
    for (std::size_t j = 0; j < lignes.size(); ++j) {
      const double yl = y(cadre.DS1_NB_LIGNES_LEGENDE);
      if (yl < cadre.DS1_CADRE_YMIN) {
        // A title's line may go; one of the label or the mark may not.
        if (j < C::DS1_LIGNES_LEGENDE(e.ifam, e.icase, e.ikind, mention, titre, 1, tient).size()) entier = false;
        break;
      }
      A::DS1_X2_ECRITURECHAINECARACT(postes, xt, yl, lignes[j], int(lignes[j].size()));
      ++cadre.DS1_NB_LIGNES_LEGENDE;
    }
  }
  C::LOC_FEUILLE(postes, k, false);
  return entier;
}

// What names an entry the legend leaves out: its label, else its text.
std::string LOC_NOM_ENTREE(const C::EntreeLegende& e) {
  std::string nom = C::LOC_ETIQUETTE(e.ifam, e.icase, e.ikind);
  return nom.empty() ? e.texte : nom;
}

// The lines entry e needs at a pitch of `pas`: its label and mark (the
// title in what their last line leaves), and with its title (at most
// three lines, an entry kept whole all it needs).
std::pair<std::size_t, std::size_t> LOC_LIGNES_ENTREE(const C::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue,
                                                      const XXDS7_PIL_MOD::Postes& postes,
                                                      const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                                      const C::EntreeLegende& e, double pas) {
  namespace A = DS1_X2A_MOD;
  const std::size_t k = std::size_t(A::DS1_SORTIE(postes) - 1);
  const double haut = (k == 0 ? 180.0 / 2.5 : 100.0 / 2.5) * pas;
  double lu = 0, hu = 0;
  A::DS1_X2_FIXERTAILLEUSERCOULEURCARACT(vue, postes, 0, 100 * pas / 5, haut, A::DR1_ICOUL_CADRE(parametres), lu, hu);
  const double xt = cadre.DS1_CADRE_XMIN + cadre.DS1_X_LEGENDE + cadre.DS1_LEGENDE_MARGE + 0.013;
  const double place = cadre.DS1_CADRE_XMAX - 0.5 * cadre.DS1_LEGENDE_MARGE - xt, y0 = cadre.DS1_CADRE_YMIN;
  const auto tient = [&](std::string_view t) { return C::LOC_LARGEUR_TEXTE(postes, k, xt, y0, t, lu) <= place; };
  const auto [mention, titre] = LOC_MENTION_TITRE(e);
  const std::size_t garde = C::DS1_LIGNES_LEGENDE(e.ifam, e.icase, e.ikind, mention, titre, 1, tient).size();
  const std::size_t tout = e.entiere ? garde : C::DS1_LIGNES_LEGENDE(e.ifam, e.icase, e.ikind, mention, titre, 3, tient).size();
  return {garde, std::max(garde, tout)};
}

}  // namespace

void DS1_ECRITURE_LIGNELEGENDE(DS1_X2C_MOD::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue,
                               const XXDS7_PIL_MOD::Postes& postes,
                               const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int icoul, int ifam,
                               int icase, int ikind, int nchar, std::string_view texte, bool entiere) {
  if (!cadre.DS1_LEGENDE_VISIBLE) return;
  const auto n = std::clamp<std::ptrdiff_t>(nchar, 0, std::ptrdiff_t(texte.size()));
  C::EntreeLegende e{icoul, ifam, icase, ikind, std::string(texte.substr(0, std::size_t(n))), entiere};
  if (cadre.DS1_LEGENDE_DIFFEREE) return cadre.DS1_LEGENDE_EN_ATTENTE.push_back(std::move(e));
  if (!LOC_ECRIRE_ENTREES(cadre, vue, postes, parametres, {e}, nullptr, cadre.DS1_LEGENDE_PAS))
    cadre.DS1_LEGENDE_DEBORDEE = true;
}

void DS1_DEBUT_LEGENDE_DIFFEREE(DS1_X2C_MOD::EtatCadre& cadre) {
  cadre.DS1_LEGENDE_EN_ATTENTE.clear();
  cadre.DS1_LEGENDE_DIFFEREE = true;
  cadre.DS1_LEGENDE_DEBORDEE = false;
}

void DS1_ECRITURE_LEGENDE_DIFFEREE(DS1_X2C_MOD::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue,
                                   const XXDS7_PIL_MOD::Postes& postes,
                                   const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  namespace A = DS1_X2A_MOD;
  cadre.DS1_LEGENDE_DIFFEREE = false;
  const std::vector<C::EntreeLegende> entrees = std::move(cadre.DS1_LEGENDE_EN_ATTENTE);
  cadre.DS1_LEGENDE_EN_ATTENTE.clear();
  if (entrees.empty() || !cadre.DS1_LEGENDE_VISIBLE) return;
  const std::size_t k = std::size_t(A::DS1_SORTIE(postes) - 1);
  C::LOC_FEUILLE(postes, k, true);
  // The pitch: the box's, closer (by tenths, to half of it) while the
  // labels and marks alone need more lines than the box has left.
  double pas = cadre.DS1_LEGENDE_PAS;
  std::size_t places = 0, gardees = 0;
  std::vector<std::pair<std::size_t, std::size_t>> besoins;
  for (int dixiemes = 10; dixiemes >= 5; --dixiemes) {
    pas = cadre.DS1_LEGENDE_PAS * dixiemes / 10;
    const double haut_libre = cadre.DS1_Y_LEGENDE - pas * cadre.DS1_NB_LIGNES_LEGENDE;
    places = std::size_t(std::max(0.0, std::floor(haut_libre / pas + 1e-9)));
    besoins.clear();
    gardees = 0;
    for (const auto& e : entrees) {
      besoins.push_back(LOC_LIGNES_ENTREE(cadre, vue, postes, parametres, e, pas));
      gardees += besoins.back().first;
    }
    if (gardees <= places) break;
  }
  C::LOC_FEUILLE(postes, k, false);
  // Still too many at half: the entries whose labels and marks fit in all
  // lines but the last, which names the others.
  std::size_t montrees = entrees.size(), lignes = places;
  if (gardees > places) {
    lignes = places > 0 ? places - 1 : 0;
    montrees = gardees = 0;
    while (montrees < entrees.size() && gardees + besoins[montrees].first <= lignes)
      gardees += besoins[montrees++].first;
  }
  // Each entry shown its label and mark; the lines left to the titles, in order.
  std::vector<C::EntreeLegende> ecrites(entrees.begin(), entrees.begin() + std::ptrdiff_t(montrees));
  std::vector<std::size_t> plan(montrees);
  std::size_t reste = lignes - gardees;
  for (std::size_t i = 0; i < montrees; ++i) {
    const std::size_t plus = std::min(besoins[i].second - besoins[i].first, reste);
    plan[i] = besoins[i].first + plus;
    reste -= plus;
  }
  std::string omises;
  for (std::size_t i = montrees; i < entrees.size(); ++i)
    omises += (omises.empty() ? "" : " ; ") + LOC_NOM_ENTREE(entrees[i]);
  if (!omises.empty()) {
    C::EntreeLegende avis{0, 0, 0, -2, "non montrees (" + std::to_string(entrees.size() - montrees) + ") : " + omises};
    avis.echantillon = false;
    ecrites.push_back(std::move(avis));
    plan.push_back(1);
    if (omises != cadre.DS1_LEGENDE_OMISES) QORERR_MOD::QORERR_SIGNALER(MSG_LEGENDE, LEGENDE_PLEINE, 0, omises);
  }
  cadre.DS1_LEGENDE_OMISES = omises;
  LOC_ECRIRE_ENTREES(cadre, vue, postes, parametres, ecrites, &plan, pas);
}

void DS1_DESSINE_CONTOURLEGENDE(DS1_X2C_MOD::EtatCadre& cadre, const XXDS7_PIL_MOD::Postes& postes,
                                const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double dx, double dy,
                                int iopt) {
  namespace A = DS1_X2A_MOD;
  cadre.DS1_NB_LIGNES_LEGENDE = 0;
  if (!cadre.DS1_LEGENDE_VISIBLE) return;
  if (dx < 0 || dy < 0) {
    cadre.DS1_LEGENDE_VISIBLE = false;
    return;
  }
  A::DS1_X2_FIXERCOULEURTYPETRAIT(postes, parametres, A::DR1_ICOUL_CADRE(parametres), 1);
  if (iopt == 0) BEK_SORT_MOD::BEK_FX_COULEUR_LIGNE(0);
  const double x = cadre.DS1_CADRE_XMIN + cadre.DS1_X_LEGENDE, y = cadre.DS1_CADRE_YMIN + cadre.DS1_Y_LEGENDE;
  C::LOC_SEGMENT(x, y, cadre.DS1_CADRE_XMAX, y);
  C::LOC_SEGMENT(x, y, x, cadre.DS1_CADRE_YMIN);
  cadre.DS1_X_LEGENDE = dx;
  cadre.DS1_Y_LEGENDE = dy;
}

void DS1_DESSINEREPEREXYZ(DS1_X2C_MOD::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue,
                          const XXDS7_PIL_MOD::Postes& postes,
                          const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double& x, double& y) {
  namespace A = DS1_X2A_MOD;
  if (!cadre.DS1_REPERE_VISIBLE) return;
  const double l = cadre.DS1_REPERE_LONGUEUR;
  const double pts[9] = {l, 0, 0, 0, l, 0, 0, 0, l};
  double ex[3] = {}, ey[3] = {}, coeff = 0;
  A::DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(vue, 0, QOR_TYPE_PB::PB_ESPACE, vue.DS1_AXE_X_DESSIN, vue.DS1_AXE_Y_DESSIN,
                                           3, pts, ex, ey, coeff);
  x = std::min(std::max(x, 0.015), (cadre.DS1_CADRE_XMAX - cadre.DS1_CADRE_XMIN) - 0.015);
  y = std::min(std::max(y, 0.015), (cadre.DS1_CADRE_YMAX - cadre.DS1_CADRE_YMIN) - 0.015);
  const double ox = cadre.DS1_CADRE_XMIN + x, oy = cadre.DS1_CADRE_YMIN + y;
  A::DS1_X2_FIXERCOULEURTYPETRAIT(postes, parametres, A::DR1_ICOUL_CADRE(parametres), 1);
  const double h = 0.004, w = 0.002;
  for (int i = 0; i < 3; ++i) {
    const double exi = ox + ex[i], eyi = oy + ey[i];
    C::LOC_SEGMENT(ox, oy, exi, eyi);
    const double d = std::hypot(ex[i], ey[i]);
    const double t = d > 0 ? 0.0052 / d : 0.0;
    const double cx = exi + t * ex[i], cy = eyi + t * ey[i];
    if (i == 0) {
      C::LOC_SEGMENT(cx - w / 2, cy + h / 2, cx + w / 2, cy - h / 2);
      C::LOC_SEGMENT(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
    } else if (i == 1) {
      C::LOC_SEGMENT(cx - w / 2, cy + h / 2, cx, cy);
      C::LOC_SEGMENT(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
    } else {
      const double zx[4] = {cx - w / 2, cx + w / 2, cx - w / 2, cx + w / 2};
      const double zy[4] = {cy + h / 2, cy + h / 2, cy - h / 2, cy - h / 2};
      A::DS1_X2_ECRITURE_POLYGONE(4, zx, zy);
    }
  }
  cadre.DS1_X_REPERE = x;
  cadre.DS1_Y_REPERE = y;
}
