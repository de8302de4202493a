// DS1_SAUVEGARDE_MOD: the drawing mode's rows of the decoding state (see the
// header). Each row reads into copies and gives them to the session once
// all its transfers have succeeded.
#include "Graphique/DS1_SAUVEGARDE_MOD.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "BD/BD_NUM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace DS1_SAUVEGARDE_MOD {

namespace {

namespace C = QOR_SAV_COMMONS_MOD;
using DS1_SEANCE::Seance;
using XXDS7_PIL_MOD::DS1_IWD_LGMAX;
using XXDS7_PIL_MOD::NB_LIGNES;

// n values from p, in both directions; false at the first failure.
template <class T>
bool T_(T* p, std::int64_t n, int& ier) {
  return BD_NUM_MOD::BD_TRANSFERER(VLD_MODULE::Tableau1<T>(p, n), ier, C::SAV_ECHEC_TRANSFERT);
}
template <class T, std::size_t N>
bool T_(std::array<T, N>& a, int& ier) {
  return T_(a.data(), std::int64_t(N), ier);
}
// Entries 1..n of a table whose entry 0 is unused.
template <class T, std::size_t N>
bool T_1(std::array<T, N>& a, std::size_t n, int& ier) {
  return T_(a.data() + 1, std::int64_t(n), ier);
}

// Row 34: the output-file table. The names' lengths and places come back
// after CAR (DEPUIS_CAR); the units written are the session's, fixed.
bool RANGEE_SORTIE(Seance& s, Liaison& l, int sens, int& ier) {
  auto p = s.postes;
  std::array<int, 2> tete{p.DS1_IWD_IWCNX, DS1_IWD_LGMAX};
  std::array<int, NB_LIGNES> lg{}, debut = p.DS1_IWD_L1DSC;
  for (int i = 0; i < NB_LIGNES; ++i)
    lg[std::size_t(i)] = debut[std::size_t(i)] > 0 ? int(p.DS1_IWD_NOM[std::size_t(i)].size()) : 0;
  if (!T_(tete, ier) || !T_1(p.DS1_IWD_IWTRA, 12, ier) || !T_(lg, ier) || !T_(debut, ier)) return false;
  if (sens == 0) return true;
  l.lu = {};
  if (tete[1] != DS1_IWD_LGMAX) {
    l.lu.ancien = true;  // saved before the drawing mode held its rows
    return true;
  }
  // The connections are the program's own: only the rows' rewrite marks
  // come back.
  for (std::size_t i = 1; i < std::size_t(NB_LIGNES); ++i) {
    int& u = s.postes.DS1_IWD_IWTRA[i];
    u = p.DS1_IWD_IWTRA[i] < 0 ? -std::abs(u) : std::abs(u);
  }
  l.lu = {.en_attente = true, .ancien = false, .longueur = lg, .debut = debut};
  return true;
}

// The names into CAR: a slot of DS1_IWD_LGMAX characters for each named
// row, kept while it lies under CAR's top. False when CAR has no room.
bool VERS_CAR(Seance& s, CAR_MOD::TabCar& CAR) {
  auto& p = s.postes;
  for (int i = 0; i < NB_LIGNES; ++i) {
    const std::string& nom = p.DS1_IWD_NOM[std::size_t(i)];
    int& debut = p.DS1_IWD_L1DSC[std::size_t(i)];
    if (nom.empty()) continue;
    if (debut < 1 || debut + DS1_IWD_LGMAX - 1 > CAR.sommet) {
      std::int32_t d = 0;
      int st = 0;
      QOR_ALLOCATION_TAB_CAR(1, DS1_IWD_LGMAX, d, st);
      if (st != 0) {
        debut = 0;
        return false;
      }
      debut = d;
    }
    CAR.effacer(debut, DS1_IWD_LGMAX);
    CAR.ecrire(debut, nom.substr(0, std::size_t(DS1_IWD_LGMAX)));
  }
  return true;
}

// The names read back from CAR; a place outside the restored characters
// gives no name.
void DEPUIS_CAR(Seance& s, Liaison& l, const CAR_MOD::TabCar& CAR) {
  if (!l.lu.en_attente) return;
  l.lu.en_attente = false;
  auto& p = s.postes;
  for (std::size_t i = 0; i < std::size_t(NB_LIGNES); ++i) {
    const int lg = l.lu.longueur[i], debut = l.lu.debut[i];
    const bool dedans = debut >= 1 && debut + DS1_IWD_LGMAX - 1 <= CAR.sommet;
    p.DS1_IWD_L1DSC[i] = dedans ? debut : 0;
    p.DS1_IWD_NOM[i] = dedans && lg > 0 && lg <= DS1_IWD_LGMAX ? std::string(CAR.texte(debut, lg)) : std::string();
  }
}

// Row 37: the drawing mode open, noted for the project command.
bool RANGEE_OUVERT(Seance& s, Liaison& l, int sens, int& ier) {
  std::array<bool, 1> actif{s.DESSIN_ACTIF};
  if (!T_(actif, ier)) return false;
  if (sens == 1 && !l.lu.ancien) s.DESSIN_ACTIF_RESTAURE = actif[0];
  return true;
}

// Row 38: the window's mode, menus or keyboard.
bool RANGEE_ENVIRONNEMENT(Seance& s, Liaison& l, int sens, int& ier) {
  std::array<bool, 2> f{s.etendue.MENU, s.etendue.CLAVIER};
  if (!T_(f, ier)) return false;
  if (sens == 1 && !l.lu.ancien) s.etendue.MENU = f[0], s.etendue.CLAVIER = f[1];
  return true;
}

// Row 39: the driver types, the width factor and line type of every colour.
bool RANGEE_COULEURS(Seance& s, Liaison& l, int sens, int& ier) {
  auto iplt = s.postes.DS1_IPLT;
  auto ep = s.parametres.CHR_IEPCL, ty = s.parametres.CHR_ITYCL;
  if (!T_(iplt, ier) || !T_1(ep, 256, ier) || !T_1(ty, 256, ier)) return false;
  if (sens == 1 && !l.lu.ancien) {
    s.postes.DS1_IPLT = iplt;
    s.parametres.CHR_IEPCL = ep;
    s.parametres.CHR_ITYCL = ty;
  }
  return true;
}

// Row 40: the structure's, the result families' and the frame's colours.
bool RANGEE_REGLAGES(Seance& s, Liaison& l, int sens, int& ier) {
  auto str = s.parametres.DS1_STR_ICOUL;
  auto res = s.parametres.DS1_RES_ICOUL;
  std::array<int, 1> cadre{s.parametres.DR1_ICOUL_CADRE};
  if (!T_1(str, 8, ier) || !T_1(res, 5, ier) || !T_(cadre, ier)) return false;
  if (sens == 1 && !l.lu.ancien) {
    s.parametres.DS1_STR_ICOUL = str;
    s.parametres.DS1_RES_ICOUL = res;
    s.parametres.DR1_ICOUL_CADRE = cadre[0];
  }
  return true;
}

// Row 41: the frame and title block, and the share left of the frame.
bool RANGEE_CADRE(Seance& s, Liaison& l, int sens, int& ier) {
  auto q = s.parametres;
  auto xfenet = s.postes.DR1_XFENET;
  if (!T_(q.DR1_XMGEXT, ier) || !T_(q.DR1_XMGINT, ier) || !T_(q.DR1_XCRTR, ier) || !T_(q.DR1_YCRTR, ier) ||
      !T_(xfenet, ier))
    return false;
  if (sens == 1 && !l.lu.ancien) {
    auto& d = s.parametres;
    d.DR1_XMGEXT = q.DR1_XMGEXT, d.DR1_XMGINT = q.DR1_XMGINT, d.DR1_XCRTR = q.DR1_XCRTR, d.DR1_YCRTR = q.DR1_YCRTR;
    s.postes.DR1_XFENET = xfenet;
  }
  return true;
}

// Row 42: the device, the colour modes, the diagram size, the character and
// marker sizes, the marker types.
bool RANGEE_VUE(Seance& s, Liaison& l, int sens, int& ier) {
  auto q = s.parametres;
  std::array<int, 1> idev{s.postes.DS1_PRM_IDEV};
  auto icoul = s.postes.DS1_ICOUL;
  std::array<double, 1> tledef{q.DS1_CFF_TLEDEF};
  const bool ok = T_(idev, ier) && T_(icoul, ier) && T_(tledef, ier) && T_(q.DS3_XCARMN, ier) &&
                  T_(q.DS3_YCARMN, ier) && T_(q.DS3_XCARMX, ier) && T_(q.DS3_YCARMX, ier) &&
                  T_(q.DS1_MRQ_XTLART, ier) && T_(q.DS1_MRQ_XTLNED, ier) && T_(q.DS1_MRQ_XTLAPP, ier) &&
                  T_(q.DS1_MRQ_IMQNED, ier) && T_(q.DS1_MRQ_IMQAPP, ier) && T_(q.DS1_MRQ_IMQART, ier);
  if (!ok) return false;
  if (sens == 1 && !l.lu.ancien) {
    auto& d = s.parametres;
    s.postes.DS1_PRM_IDEV = idev[0] == 2 ? 2 : 1;
    s.postes.DS1_ICOUL = icoul;
    d.DS1_CFF_TLEDEF = tledef[0];
    d.DS3_XCARMN = q.DS3_XCARMN, d.DS3_YCARMN = q.DS3_YCARMN, d.DS3_XCARMX = q.DS3_XCARMX;
    d.DS3_YCARMX = q.DS3_YCARMX, d.DS1_MRQ_XTLART = q.DS1_MRQ_XTLART, d.DS1_MRQ_XTLNED = q.DS1_MRQ_XTLNED;
    d.DS1_MRQ_XTLAPP = q.DS1_MRQ_XTLAPP, d.DS1_MRQ_IMQNED = q.DS1_MRQ_IMQNED;
    d.DS1_MRQ_IMQAPP = q.DS1_MRQ_IMQAPP, d.DS1_MRQ_IMQART = q.DS1_MRQ_IMQART;
  }
  return true;
}

// Row 43: the last choice of each menu and the active colour button.
bool RANGEE_MENUS(Seance& s, Liaison& l, int sens, int& ier) {
  auto& c = s.barre.DERNIER;
  std::array<int, NB_MOTS_MENUS> m{c.fichier,  c.numeros, c.zoom,    c.affichage, c.immediat, c.differe,
                                   c.outils,   c.cable,   c.phasage, c.aide,      c.cas,      c.contrg,
                                   s.barre.DS1_BOUTONCOULEUR_ACTIF};
  if (!T_(m, ier)) return false;
  if (sens == 1 && !l.lu.ancien) {
    c = {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]};
    s.barre.DS1_BOUTONCOULEUR_ACTIF = m[12];
  }
  return true;
}

// Row 53 (added, its own sub-entity): the frame's background, the menus'
// text heights, fonts and button height. A state saved before it leaves
// the session's.
bool RANGEE_MENUS_TAILLES(Seance& s, Liaison& l, int sens, int& ier) {
  auto q = s.parametres;
  std::array<int, 1> fond{q.DR1_ICOULFOND};
  std::array<double, 1> bouton{q.DS1_MNU_HBOUTON};
  if (!T_(fond, ier) || !T_1(q.DS1_MNU_HTEXTE, 2, ier) || !T_1(q.DS1_MNU_IPOLICE, 2, ier) || !T_(bouton, ier))
    return false;
  if (sens == 1 && !l.lu.ancien) {
    auto& d = s.parametres;
    d.DR1_ICOULFOND = fond[0];
    d.DS1_MNU_HTEXTE = q.DS1_MNU_HTEXTE;
    d.DS1_MNU_IPOLICE = q.DS1_MNU_IPOLICE;
    d.DS1_MNU_HBOUTON = bouton[0];
  }
  return true;
}

using Transfert = bool (*)(Seance&, Liaison&, int, int&);
struct Rangee {
  int numero;
  Transfert t;
};
constexpr Rangee RANGEES[] = {
    {C::RJ_SORTIE_DESSIN, RANGEE_SORTIE},   {C::RJ_MODE_DESSIN, RANGEE_OUVERT},
    {C::RJ_ENVIRONNEMENT_DESSIN, RANGEE_ENVIRONNEMENT}, {C::RJ_COULEURS_DESSIN, RANGEE_COULEURS},
    {C::RJ_REGLAGES_DESSIN, RANGEE_REGLAGES}, {C::RJ_CADRE_DESSIN, RANGEE_CADRE},
    {C::RJ_VUE_DESSIN, RANGEE_VUE},         {C::RJ_MENUS_DESSIN, RANGEE_MENUS},
    {C::RJ_MENUS_DESSIN_TAILLES, RANGEE_MENUS_TAILLES},
};

}  // namespace

Liaison::Liaison(Seance& seance) {
  for (const auto& r : C::QOR_SAV_RANGEES())
    if (std::any_of(std::begin(RANGEES), std::end(RANGEES), [&](const Rangee& x) { return x.numero == r.numero; }))
      avant_.push_back(r);
  Seance* s = &seance;
  for (const Rangee& r : RANGEES)
    C::QOR_SAV_INSTALLER_RANGEE(r.numero, [s, this, t = r.t](int sens, int& ier) { return t(*s, *this, sens, ier); });
  textes_avant_ = C::QOR_SAV_INSTALLER_TEXTES(
      C::RJ_SORTIE_DESSIN, {.vers_car = [s](CAR_MOD::TabCar& CAR) { return VERS_CAR(*s, CAR); },
                            .depuis_car = [s, this](const CAR_MOD::TabCar& CAR) { DEPUIS_CAR(*s, *this, CAR); }});
}

Liaison::~Liaison() {
  for (auto& r : avant_) C::QOR_SAV_INSTALLER_RANGEE(r.numero, std::move(r.transfert), std::move(r.fraiche));
  C::QOR_SAV_INSTALLER_TEXTES(C::RJ_SORTIE_DESSIN, std::move(textes_avant_));
}

}  // namespace DS1_SAUVEGARDE_MOD
