// SEC_SECTION_MOD: the fire section record and the cell temperatures.
#include "FEU/SEC_SECTION_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

#include "Base/QOR_TYPE_PB.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_MAILLAGE_CONSTANTES.hpp"
#include "FEU/FEU_MAILLAGE_DALLE.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_PERIMETRE.hpp"
#include "FEU/FEU_MAILLAGE_POLYGONE.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_ENREGISTREMENT_MOD.hpp"
#include "FEU/FEU_GRAMMAIRES_MOD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace SEC_SECTION_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
using VLD_ENREGISTREMENT_MOD::ENR_RENDRE_SI;

constexpr std::string_view NOM = "+SECTION";

// The constants of the mesh of section `num` with unit moduli: those the
// computation knows for the same mesh, else computed (and kept in
// `connues` when they could be).
void SEC_CONSTANTES_MAILLAGE(SEC_CONSTANTES_CONNUES& connues, std::int32_t num,
                             const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& m, FEU_MAILLAGE_MOD::SECTION_STIFFNESS& k,
                             int& st, std::span<char> message) {
  st = 0;
  std::vector<double> signature;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_SIGNATURE(m, signature);
  const auto it = connues.PAR_SECTION.find(num);
  if (it != connues.PAR_SECTION.end() && it->second.signature == signature) {
    k = it->second.k;
    return;
  }
  const std::vector<double> un(std::size_t(std::max(m.NBMAILLES, 0)), 1.0);
  std::vector<double> sigma(4 * un.size());
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_SECANTSTIFFNESS(m, un, un, un, un, sigma, k, st, message);
  if (st > 0) return;
  connues.PAR_SECTION[num] = {std::move(signature), k};
}

// Message 2260 and its codes: the section's constants could not be had.
constexpr int MSG_CONSTANTES = 2260;
enum : int { CST_SANS_SOLVEUR = 1, CST_SANS_VORONOI = 2, CST_RESOLUTION = 3 };

void LOC_DECRIRE(SEC_SECTION_STR& s, ENR::Transferts& t) {
  t.texte(s.TITRE).entier(s.TYPE_SECTION).table(s.NUM_EXPOSITION);
  t.reel(s.EPAISSEUR).reel(s.LARGEUR).reel(s.PAS_MAILLAGE);
  t.entier(s.NUM_MATERIAU).entier(s.NUM_MAILLAGE).reel(s.PARAM_RESERVE);
  if (s.TYPE_SECTION == SEC_PERIMETRE) t.table(s.POINT_COORD, 3);
}
constexpr FEU_ENREGISTREMENT_MOD::FEU_ENR_TYPE<SEC_SECTION_STR> LOC_ENREGISTREMENT{NOM, LOC_DECRIRE, SEC_VIDER};
// The fields both accessors carry as they are (the perimeter is cut to whole
// points when set, the reserved real only read).
constexpr std::tuple LOC_CHAMPS{std::pair{&SEC_SECTION_STR::TYPE_SECTION, &ParamSection::type},
                                std::pair{&SEC_SECTION_STR::EPAISSEUR, &ParamSection::epaisseur},
                                std::pair{&SEC_SECTION_STR::LARGEUR, &ParamSection::largeur},
                                std::pair{&SEC_SECTION_STR::NUM_MATERIAU, &ParamSection::materiau},
                                std::pair{&SEC_SECTION_STR::PAS_MAILLAGE, &ParamSection::pas},
                                std::pair{&SEC_SECTION_STR::NUM_EXPOSITION, &ParamSection::expositions},
                                std::pair{&SEC_SECTION_STR::NUM_MAILLAGE, &ParamSection::maillage}};

}  // namespace

void SEC_VIDER(SEC_SECTION_STR& s) {
  s = SEC_SECTION_STR{};
  s.PAS_MAILLAGE = 0.01;
}

void SEC_FIXER_TITRE(SEC_SECTION_STR& s, std::span<const char> texte) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_TITRE(s.TITRE, texte);
}

void SEC_LIRE_TITRE(const SEC_SECTION_STR& s, std::int32_t& lg, std::span<char> texte) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_TITRE(s.TITRE, lg, texte);
}

void SEC_FIXER_PARAM(SEC_SECTION_STR& s, const ParamSection& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_PARAM(s, p, LOC_CHAMPS);
  if (p.perimetre) s.POINT_COORD.assign(p.perimetre->begin(), p.perimetre->begin() + std::ptrdiff_t(p.perimetre->size() / 3 * 3));
}

void SEC_LIRE_PARAM(const SEC_SECTION_STR& s, const ParamSection& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_PARAM(s, p, LOC_CHAMPS);
  ENR_RENDRE_SI(s.POINT_COORD, p.perimetre);
  ENR_RENDRE_SI(s.PARAM_RESERVE, p.reserve);
}

std::int32_t SEC_NB_POINTS(const SEC_SECTION_STR& s) { return std::int32_t(s.POINT_COORD.size() / 3); }

void SEC_ECRIRE_EN_BD(const SEC_SECTION_STR& s, std::int32_t num, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_ECRIRE(LOC_ENREGISTREMENT, s, num, ier);
}

void SEC_LECTURE_EN_BD(SEC_SECTION_STR& s, std::int32_t num, bool& trouve, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE(LOC_ENREGISTREMENT, s, num, trouve, ier);
}

void SEC_RECHERCH_NUM_BD(std::int32_t num, int mode, std::int32_t& trouve, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM, trouve, mode, num, ier);
}

std::string SEC_NOM_TEMPERATURE(std::int32_t feu) {
  char t[32];
  std::snprintf(t, sizeof t, "+INCENDIE1%9d ", int(feu));
  return t;
}

void SEC_ECRIRE_EN_BD_TEMPERATURE(std::int32_t feu, std::int32_t section, std::span<const double> TMAILLE,
                                  std::span<const double> TMAILLEX, int& ier) {
  std::vector<double> a(TMAILLE.begin(), TMAILLE.end()), b(TMAILLEX.begin(), TMAILLEX.end());
  b.resize(a.size(), 0.0);
  std::int32_t n = std::int32_t(a.size());
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(ENR::ENR_ECRIRE(SEC_NOM_TEMPERATURE(feu), section,
                                            [&](ENR::Transferts& t) { t.entier(n).reels(a).reels(b); }));
}

void SEC_LECTURE_EN_BD_TEMPERATURE(std::int32_t feu, std::int32_t section, std::int32_t& n, int& ier,
                                   std::vector<double>* TMAILLE, std::vector<double>* TMAILLEX) {
  n = 0;
  bool existe = false;
  std::vector<double> a, b;
  const auto s = ENR::ENR_LIRE(
      SEC_NOM_TEMPERATURE(feu), section,
      [&](ENR::Transferts& t) {
        if (!t.compte(n, 4)) return;
        a.resize(std::size_t(std::max(n, 0)));
        b.resize(a.size());
        t.reels(a).reels(b);
      },
      existe);
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s, false, existe);
  if (ier == 0 && !existe) ier = 1;
  if (ier != 0) {
    n = 0;
    return;
  }
  if (TMAILLE) *TMAILLE = std::move(a);
  if (TMAILLEX) *TMAILLEX = std::move(b);
}

namespace {
bool LOC_PLAN(int type) { return type == QOR_TYPE_PB::PB_PLAN || type == QOR_TYPE_PB::PB_GRILLE; }
}  // namespace

namespace {

using TEXTE_MOD::TEXTE_REEL;

// The section a mesh could not be made of, its step and its cells, before
// the generator's reason in `message` (the caller's fixed-length text):
// "perimetre de 4 points, aire 600 m2, pas 0.05 m, 240000 mailles : ...".
void LOC_RAISON_MAILLAGE(const SEC_SECTION_STR& s, std::span<char> message) {
  namespace M = FEU_MAILLAGE_MOD;
  std::string raison(message.data(), message.size());
  raison.erase(raison.find_last_not_of(' ') + 1);
  const double h = s.PAS_MAILLAGE;
  std::string texte;
  if (s.TYPE_SECTION == SEC_DALLE) {
    texte = "dalle de " + TEXTE_REEL(s.EPAISSEUR) + " m, pas " + TEXTE_REEL(h) + " m, " +
            std::to_string(M::FEU_MAILLAGE_NB_PAS(s.EPAISSEUR, h)) + " couches";
  } else if (s.TYPE_SECTION == SEC_RECTANGLE) {
    texte = "rectangle " + TEXTE_REEL(s.EPAISSEUR) + " x " + TEXTE_REEL(s.LARGEUR) + " m, pas " + TEXTE_REEL(h) +
            " m, " + std::to_string(M::FEU_MAILLAGE_NB_PAS(s.LARGEUR, h)) + " x " +
            std::to_string(M::FEU_MAILLAGE_NB_PAS(s.EPAISSEUR, h)) + " mailles";
  } else {
    const std::span<const double> p(s.POINT_COORD.data(), std::size_t(3 * SEC_NB_POINTS(s)));
    texte = "perimetre de " + std::to_string(SEC_NB_POINTS(s)) + " points, aire " +
            TEXTE_REEL(M::FEU_MAILLAGE_AIRE_PERIMETRE(p, 3)) + " m2, pas " + TEXTE_REEL(h) + " m, " +
            std::to_string(M::FEU_MAILLAGE_NB_MAILLES_PERIMETRE(p, 3, h)) + " mailles";
  }
  if (!raison.empty()) texte += " : " + raison;
  std::fill(message.begin(), message.end(), ' ');
  std::copy_n(texte.begin(), std::min(texte.size(), message.size()), message.begin());
}

}  // namespace

void SEC_MAILLER(const SEC_SECTION_STR& s, int type, FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE, int& ier,
                 std::span<char> message) {
  namespace M = FEU_MAILLAGE_MOD;
  ier = 0;
  if (s.TYPE_SECTION == SEC_DALLE) {
    M::FEU_MAILLAGE_DALLE2D(MAILLAGE, s.EPAISSEUR, s.LARGEUR, s.PAS_MAILLAGE, ier, message);
  } else if (s.TYPE_SECTION == SEC_RECTANGLE) {
    M::FEU_MAILLAGE_POUTRE3D(MAILLAGE, s.EPAISSEUR, s.LARGEUR, s.PAS_MAILLAGE, ier, message);
    if (ier == 0) SEC_ORIENTER_MAILLAGE(s, type, MAILLAGE);
  } else if (s.TYPE_SECTION == SEC_PERIMETRE) {
    const std::size_t p = std::size_t(SEC_NB_POINTS(s));
    const std::span<const double> points(s.POINT_COORD.data(), std::min(3 * p, s.POINT_COORD.size()));
    M::FEU_MAILLAGE_PERIMETRE3D(MAILLAGE, points, s.PAS_MAILLAGE, ier, message);
  } else {
    ier = 1;  // no generator for this kind of section
    return;
  }
  // The places looked at for a missing qvoronoi are the whole message.
  if (ier != 0 && ier != M::FM_SANS_VORONOI) LOC_RAISON_MAILLAGE(s, message);
}

void SEC_ORIENTER_MAILLAGE(const SEC_SECTION_STR& s, int type, FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE) {
  if (s.TYPE_SECTION != SEC_RECTANGLE) return;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& m = MAILLAGE;
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    if (m.cote(2, f) != 3) continue;
    // the lower face: along y (z constant) as generated, along z once turned
    const std::int32_t a = m.extremite(1, f), b = m.extremite(2, f);
    const bool le_long_de_y = std::abs(m.sommet(2, a) - m.sommet(2, b)) < std::abs(m.sommet(1, a) - m.sommet(1, b));
    const int tours = LOC_PLAN(type) ? (le_long_de_y ? 1 : 0) : (le_long_de_y ? 0 : 3);
    for (int k = 0; k < tours; ++k) FEU_MAILLAGE_MOD::FEU_MAILLAGE_QUART_DE_TOUR(m);
    return;
  }
}

void SEC_TAILLES_REPERE(const SEC_SECTION_STR& s, int type, double& ty, double& tz) {
  const bool debout = s.TYPE_SECTION == SEC_RECTANGLE && !LOC_PLAN(type);
  ty = debout ? s.LARGEUR : s.EPAISSEUR;
  tz = debout ? s.EPAISSEUR : s.LARGEUR;
}

namespace {

// Work state of the characteristics of section `num`: the text the mesh
// programs leave on a failure, and the status given back.
struct LOC_CARA {
  std::int32_t num;
  int& ier;
  std::array<char, 1024> message;

  // Message 2139 worded by `code` about `param`, then the status; false,
  // for the steps that stop there. With `raison`, the text the mesh
  // programs left follows the message's words.
  bool echec(std::int32_t param, int code, int statut, bool raison = false) {
    std::string texte;
    if (raison) {
      texte.assign(message.data(), message.size());
      texte.erase(texte.find_last_not_of(' ') + 1);
      if (!texte.empty()) texte.insert(0, " : ");
    }
    QORERR_MOD::QORERR_SIGNALER(FEU_COMMANDES::MSG_INCENDIE, param, code, texte);
    ier = statut;
    return false;
  }
  // Message 2260 about the section: a child program missing (where it was
  // looked for) or the solve of its constants failed, with the text found;
  // false as well.
  bool echec_programme(int code, int statut) {
    std::string_view texte(message.data(), message.size());
    texte = texte.substr(0, texte.find_last_not_of(' ') + 1);
    QORERR_MOD::QORERR_SIGNALER(MSG_CONSTANTES, num, code, texte);
    ier = statut;
    return false;
  }
};

// The section's cell mesh in `m`: read when it has one stored, else built;
// stored under the section's number with the record rewritten when that
// changes (the record's write status in `st_section`). False on a failure,
// its message sent and its status set.
bool LOC_CARA_MAILLAGE(LOC_CARA& w, int type, SEC_SECTION_STR& s, FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& m,
                       int& st_section) {
  int st = 0;
  if (s.NUM_MAILLAGE != 0) {
    bool existe = false;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_LIRE_EN_BD(m, s.NUM_MAILLAGE, existe, st, w.message);
    if (st != 0) return w.echec(w.num, 12, 9);
    if (!existe) return w.echec(s.NUM_MAILLAGE, 12, 10);
    SEC_ORIENTER_MAILLAGE(s, type, m);
  } else {
    SEC_MAILLER(s, type, m, st, w.message);
    if (st == FEU_MAILLAGE_MOD::FM_SANS_VORONOI) return w.echec_programme(CST_SANS_VORONOI, 15);
    if (st != 0) return w.echec(w.num, 12, 9, true);
  }
  // The mesh and the record are written when they change: a mesh read back
  // under the section's own number is there already (its readers orient it).
  if (s.NUM_MAILLAGE != w.num) {
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_ECRIRE_EN_BD(m, w.num, st);
    if (st != 0) return w.echec(w.num, 13, 9);
    s.NUM_MAILLAGE = w.num;
    SEC_ECRIRE_EN_BD(s, w.num, st_section);
  }
  return true;
}

// The constants of a perimeter section's mesh `m` with unit moduli in `k`
// (from `connues` or computed). False on a failure, its message sent.
bool LOC_CARA_CONSTANTES(LOC_CARA& w, SEC_CONSTANTES_CONNUES& connues, FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& m,
                         FEU_MAILLAGE_MOD::SECTION_STIFFNESS& k) {
  int st = 0;
  SEC_CONSTANTES_MAILLAGE(connues, w.num, m, k, st, w.message);
  if (st == FEU_MAILLAGE_MOD::FM_SANS_SOLVEUR) return w.echec_programme(CST_SANS_SOLVEUR, 9);
  if (st == FEU_MAILLAGE_MOD::FM_MEMOIRE) return w.echec(w.num, 9, 9);
  if (st > 0) return w.echec_programme(CST_RESOLUTION, 9);
  return true;
}

// The characteristics by problem type (m, m², m⁴), outputs of the entry.
struct LOC_CARACTERISTIQUES {
  double A = 0.0, Sy = 0.0, Sz = 0.0, J = 0.0, Iy = 0.0, Iz = 0.0, Ip = 0.0, ey = 0.0, ez = 0.0, alpha = 0.0;
};

// A rectangle's closed forms, sizes u along the mesh's y and v along its z
// (m), or a perimeter's mesh constants `k`; in a space frame a perimeter's
// principal angle is kept in the record `s`.
LOC_CARACTERISTIQUES LOC_CARA_FORMULES(int type, bool perimetre, double u, double v,
                                       const FEU_MAILLAGE_MOD::SECTION_STIFFNESS& k, SEC_SECTION_STR& s) {
  LOC_CARACTERISTIQUES c;
  if (type == QOR_TYPE_PB::PB_PLAN) {
    c.A = perimetre ? k.EA : u * v;
    c.Sy = perimetre ? k.GAY : 5.0 * u * v / 6.0;
    c.Iz = perimetre ? k.EIZ : u * u * u * v / 12.0;
  } else if (type == QOR_TYPE_PB::PB_GRILLE) {
    // J of a thin rectangle, its smaller side cubed
    const double a = std::max(u, v), b = std::min(u, v);
    c.Sy = 5.0 * u * v / 6.0, c.J = b * b * b * a / 3.0, c.Iy = u * u * u * v / 12.0;
  } else if (type == QOR_TYPE_PB::PB_ESPACE && perimetre) {
    c.A = k.EA, c.Sy = k.GAY, c.Sz = k.GAZ, c.J = k.GJ, c.Iy = k.EIY, c.Iz = k.EIZ, c.Ip = k.IPC, c.ey = k.ECY;
    c.ez = k.ECZ, c.alpha = k.ALPHA;
    s.PARAM_RESERVE = k.ALPHA;
  } else if (type == QOR_TYPE_PB::PB_ESPACE) {
    c.A = u * v, c.Sy = c.Sz = 5.0 * u * v / 6.0, c.Iy = u * v * v * v / 12.0, c.Iz = u * u * u * v / 12.0;
    c.Ip = c.Iy + c.Iz;
    // The first term of Saint-Venant's series for a rectangle.
    const double a = std::max(u, v), b = std::min(u, v);
    if (a * b != 0.0)
      c.J = a * b * b * b / 3.0 * (1.0 - 192.0 / 306.0196847852814 * (b / a) * std::tanh(1.5707963267948966 * a / b));
  }
  return c;
}

}  // namespace

namespace {

// The characteristics the computation gave for section `num` as `s` holds
// it, in problem type `type`, the base unchanged since (the mesh stored
// under the section's own number): null when there are none.
const SEC_CONSTANTES_CONNUES::Donnees* LOC_DONNEES_CONNUES(const SEC_CONSTANTES_CONNUES& connues, int type,
                                                           const SEC_SECTION_STR& s, std::int32_t num) {
  const auto it = connues.DONNEES.find(num);
  if (it == connues.DONNEES.end()) return nullptr;
  const SEC_CONSTANTES_CONNUES::Donnees& d = it->second;
  const bool memes = d.generation == VLD_COM_MOD::VLD_GENERATION && d.type == type && s.NUM_MAILLAGE == num &&
                     d.NUM_MAILLAGE == num && d.TYPE_SECTION == s.TYPE_SECTION && d.EPAISSEUR == s.EPAISSEUR &&
                     d.LARGEUR == s.LARGEUR && d.PAS_MAILLAGE == s.PAS_MAILLAGE && d.POINT_COORD == s.POINT_COORD;
  return memes ? &d : nullptr;
}

// Keeps the characteristics just had for section `num` (its record `s` as
// the call left it) with the base's state after the call.
void LOC_GARDER_DONNEES(SEC_CONSTANTES_CONNUES& connues, int type, const SEC_SECTION_STR& s, std::int32_t num,
                        const std::array<double, 10>& valeurs, bool angle) {
  SEC_CONSTANTES_CONNUES::Donnees& d = connues.DONNEES[num];
  d.generation = VLD_COM_MOD::VLD_GENERATION;
  d.type = type;
  d.TYPE_SECTION = s.TYPE_SECTION, d.NUM_MAILLAGE = s.NUM_MAILLAGE;
  d.EPAISSEUR = s.EPAISSEUR, d.LARGEUR = s.LARGEUR, d.PAS_MAILLAGE = s.PAS_MAILLAGE;
  d.POINT_COORD = s.POINT_COORD;
  d.valeurs = valeurs;
  d.angle = angle;
}

}  // namespace

void SEC_SECTION_CARA_ELASTIQUE(SEC_CONSTANTES_CONNUES& connues, int type, SEC_SECTION_STR& s, std::int32_t num,
                                double& A, double& Sy, double& Sz, double& J, double& Iy, double& Iz, double& Ip,
                                double& ey, double& ez, double& alpha, int& ier) {
  A = Sy = Sz = J = Iy = Iz = Ip = ey = ez = alpha = 0.0;
  ier = 0;
  // A bar of a section whose characteristics the computation has, the base
  // unchanged since: they are the same, its mesh is not read again.
  if (const SEC_CONSTANTES_CONNUES::Donnees* d = LOC_DONNEES_CONNUES(connues, type, s, num)) {
    const auto& v = d->valeurs;
    A = v[0], Sy = v[1], Sz = v[2], J = v[3], Iy = v[4], Iz = v[5], Ip = v[6], ey = v[7], ez = v[8], alpha = v[9];
    if (d->angle) s.PARAM_RESERVE = alpha;
    return;
  }
  ++connues.lectures;
  LOC_CARA w{num, ier, {}};
  w.message.fill(' ');
  FEU_MAILLAGE_MOD::Maillage m;
  int st = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, st, w.message);
  if (st != 0) {
    w.echec(num, 12, 9);
    return;
  }
  int st_section = 0;
  if (!LOC_CARA_MAILLAGE(w, type, s, *m, st_section)) return;
  std::int32_t n = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETNBMAILLE(*m, n);
  FEU_MAILLAGE_MOD::SECTION_STIFFNESS k;
  if (s.TYPE_SECTION == SEC_PERIMETRE && !LOC_CARA_CONSTANTES(w, connues, *m, k)) return;
  if (st_section != 0) {
    w.echec(num, 12, 9);
    return;
  }
  const bool perimetre = s.TYPE_SECTION == SEC_PERIMETRE;
  // u the size along the mesh's y, v along its z (the frame of SEC_MAILLER).
  double u = 1.0, v = 1.0;
  if (!perimetre) SEC_TAILLES_REPERE(s, type, u, v);
  if (u < 0.0 || v < 0.0) {
    ier = SEC_CARA_TAILLE_NEGATIVE;
    return;
  }
  const LOC_CARACTERISTIQUES c = LOC_CARA_FORMULES(type, perimetre, u, v, k, s);
  A = c.A, Sy = c.Sy, Sz = c.Sz, J = c.J, Iy = c.Iy, Iz = c.Iz, Ip = c.Ip, ey = c.ey, ez = c.ez, alpha = c.alpha;
  LOC_GARDER_DONNEES(connues, type, s, num, {A, Sy, Sz, J, Iy, Iz, Ip, ey, ez, alpha},
                     type == QOR_TYPE_PB::PB_ESPACE && perimetre);
}

}  // namespace SEC_SECTION_MOD

// ---- the command ---------------------------------------------------------------------------

namespace SEC_SECTION_MOD {

namespace {

// Sub-messages of 2137.
enum : int {
  ST_REDEFINITION = 1, ST_SYNTAXE = 2, ST_ECRITURE = 3, ST_NUMERO = 4, ST_PAS = 5, ST_TAILLE = 6,
  ST_POINTS = 7, ST_AIRE = 8, ST_CROISEMENT = 9, ST_TROP_DE_POINTS = 10,
};

struct Point {
  double y, z;
};

// Twice the signed area of the triangle a b c.
double LOC_ORIENTATION(Point a, Point b, Point c) { return (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y); }

bool LOC_SUR_SEGMENT(Point a, Point b, Point p) {
  return std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y) && std::min(a.z, b.z) <= p.z &&
         p.z <= std::max(a.z, b.z);
}

// Whether segments a b and c d meet (touching counts).
bool LOC_SE_COUPENT(Point a, Point b, Point c, Point d) {
  const double o1 = LOC_ORIENTATION(a, b, c), o2 = LOC_ORIENTATION(a, b, d);
  const double o3 = LOC_ORIENTATION(c, d, a), o4 = LOC_ORIENTATION(c, d, b);
  if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
  return (o1 == 0 && LOC_SUR_SEGMENT(a, b, c)) || (o2 == 0 && LOC_SUR_SEGMENT(a, b, d)) ||
         (o3 == 0 && LOC_SUR_SEGMENT(c, d, a)) || (o4 == 0 && LOC_SUR_SEGMENT(c, d, b));
}

}  // namespace

int SEC_DEFAUT_PERIMETRE(const std::vector<double>& points) {
  const std::size_t n = points.size() / 3;
  if (n > std::size_t(SEC_NB_POINTS_MAX)) return ST_TROP_DE_POINTS;
  std::vector<Point> p(n);
  for (std::size_t k = 0; k < n; ++k) p[k] = {points[3 * k], points[3 * k + 1]};
  std::vector<Point> distincts;
  for (const Point& q : p)
    if (std::none_of(distincts.begin(), distincts.end(), [&](const Point& r) { return r.y == q.y && r.z == q.z; }))
      distincts.push_back(q);
  if (distincts.size() < 3) return ST_POINTS;
  double aire = 0, etendue = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const Point a = p[k], b = p[(k + 1) % n];
    aire += a.y * b.z - b.y * a.z;
    etendue = std::max({etendue, std::abs(a.y - p[0].y), std::abs(a.z - p[0].z)});
  }
  if (std::abs(aire) <= 1e-12 * etendue * etendue) return ST_AIRE;
  // Two sides that are not neighbours must not meet; two neighbours meet
  // only at their common point.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const Point a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
      const bool voisins = j == i + 1 || (i == 0 && j == n - 1);
      if (!voisins) {
        if (LOC_SE_COUPENT(a, b, c, d)) return ST_CROISEMENT;
      } else {
        // The far ends of two neighbours lie on the other side only when
        // the perimeter folds back on itself.
        const Point commun = j == i + 1 ? b : a, x = j == i + 1 ? a : b, y = j == i + 1 ? d : c;
        if (LOC_ORIENTATION(x, commun, y) == 0 && (x.y - commun.y) * (y.y - commun.y) + (x.z - commun.z) * (y.z - commun.z) > 0)
          return ST_CROISEMENT;
      }
    }
  return 0;
}

}  // namespace SEC_SECTION_MOD

namespace {

using namespace FEU_GRAMMAIRES_MOD;
using namespace SEC_SECTION_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

std::int32_t LOC_ENTIER(double x) {
  std::int32_t n = 0;
  DEC_MOD::DEC_ENTIER(x, n);
  return n;
}

struct TravailSection {
  std::int32_t N = 0;
  bool refuse = false;  // nothing is stored: the command is read to its end
  SEC_SECTION_STR s;
  std::vector<char> titre;
  std::vector<double> points;  // 3 x P
};

void LOC_MESSAGE(const TravailSection& w, int code) { QORERR_MOD::QORERR_SIGNALER(FEU_COMMANDES::MSG_SECTION, w.N, code); }

constexpr int MSG_SANS_EXPOSITION = 2240;

// Told by message 1145 already: the section is not stored.
constexpr int REFUS_DIT = -1;

// What is wrong with the sizes, the step or the points of a section: 0, the
// sub-message of 2137, or REFUS_DIT.
int LOC_DEFAUT_TAILLES(const TravailSection& w) {
  using FEU_COMMANDES::FEU_VALEUR_DANS;
  const SEC_SECTION_STR& s = w.s;
  namespace M = FEU_MAILLAGE_MOD;
  const std::string objet = "section " + std::to_string(w.N);
  const double pas = s.PAS_MAILLAGE;
  if (!(pas > 0)) return ST_PAS;
  if (!FEU_VALEUR_DANS(objet, "MAILLE", pas, 0, SEC_TAILLE_MAX, "m")) return REFUS_DIT;
  // The count when it is known ("300000 x 600000"), else only the limit.
  const auto trop_de_mailles = [&](const std::string& compte) {
    char t[120];
    std::snprintf(t, sizeof t, "%s mailles, au plus %lld", compte.empty() ? "trop de" : compte.c_str(),
                  static_cast<long long>(M::FEU_NB_MAILLES_MAX));
    DEC_MOD::DEC_REFUSER_VALEUR(objet, "MAILLE", pas, t);
    return REFUS_DIT;
  };
  if (s.TYPE_SECTION == SEC_DALLE || s.TYPE_SECTION == SEC_RECTANGLE) {
    if (s.EPAISSEUR < pas || s.LARGEUR < pas) return ST_TAILLE;
    if (!FEU_VALEUR_DANS(objet, "HAUTEUR", s.EPAISSEUR, pas, SEC_TAILLE_MAX, "m") ||
        !FEU_VALEUR_DANS(objet, "LARG", s.LARGEUR, pas, SEC_TAILLE_MAX, "m"))
      return REFUS_DIT;
    const std::int64_t n = M::FEU_MAILLAGE_NB_PAS(s.EPAISSEUR, pas);
    if (s.TYPE_SECTION == SEC_DALLE) return n < 0 ? trop_de_mailles("") : 0;
    const std::int64_t m = M::FEU_MAILLAGE_NB_PAS(s.LARGEUR, pas);
    if (n < 0 || m < 0 || n * m > M::FEU_NB_MAILLES_MAX)
      return trop_de_mailles(n < 0 || m < 0 ? "" : std::to_string(m) + " x " + std::to_string(n));
  }
  if (s.TYPE_SECTION == SEC_PERIMETRE) {
    const std::vector<double>& p = s.POINT_COORD;
    for (std::size_t k = 0; k + 2 < p.size(); k += 3) {
      const std::string point = objet + " point " + std::to_string(k / 3 + 1);
      if (!FEU_VALEUR_DANS(point, "Y", p[k], -SEC_TAILLE_MAX, SEC_TAILLE_MAX, "m") ||
          !FEU_VALEUR_DANS(point, "Z", p[k + 1], -SEC_TAILLE_MAX, SEC_TAILLE_MAX, "m"))
        return REFUS_DIT;
    }
    if (M::FEU_MAILLAGE_NB_MAILLES_PERIMETRE(p, 3, pas) < 0) {
      DEC_MOD::DEC_REFUSER_VALEUR(objet, "MAILLE", pas, M::FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE(p, 3, pas));
      return REFUS_DIT;
    }
  }
  return 0;
}

// A perimeter that is a polygon but too small for its step (a side
// shorter, an area below one cell): 0, or REFUS_DIT after message 1145 with
// the figures.
int LOC_DEFAUT_MAILLABLE(const TravailSection& w) {
  const SEC_SECTION_STR& s = w.s;
  const std::string raison = FEU_MAILLAGE_MOD::FEU_MAILLAGE_DEFAUT_PERIMETRE(s.POINT_COORD, 3, s.PAS_MAILLAGE);
  if (raison.empty()) return 0;
  DEC_MOD::DEC_REFUSER_VALEUR("section " + std::to_string(w.N), "MAILLE", s.PAS_MAILLAGE, raison);
  return REFUS_DIT;
}

// The material number given in the command (slot value x; 0: none given):
// a whole number a material record can have, else message 1145 names it
// with the range and false (the section is not stored).
bool LOC_MATERIAU(const TravailSection& w, double x, std::int32_t& materiau) {
  materiau = 0;
  if (x == 0) return true;
  const std::int32_t haut = VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE;
  if (std::isfinite(x) && x >= 1 && x <= double(haut) && x == std::floor(x)) {
    materiau = std::int32_t(x);
    return true;
  }
  DEC_MOD::DEC_REFUSER_VALEUR("section " + std::to_string(w.N), "MATERIAU", x,
                              "numero entier de 1 a " + std::to_string(haut));
  return false;
}

void LOC_ECRIRE(TravailSection& w, int defaut) {
  if (defaut != 0) {
    if (defaut != REFUS_DIT) LOC_MESSAGE(w, defaut);
    return;
  }
  int st = 0;
  SEC_ECRIRE_EN_BD(w.s, w.N, st);
  if (st != 0) return LOC_MESSAGE(w, 3);
  // Legal, but no fire reaches it.
  const auto& e = w.s.NUM_EXPOSITION;
  if (std::all_of(e.begin(), e.end(), [](std::int32_t n) { return n == 0; }))
    QORERR_MOD::QORERR_SIGNALER(MSG_SANS_EXPOSITION, w.N);
}

// The exposure slots of the faces: a face word given without its number
// leaves its slot as the command found it, "none" (NaN) for a new section:
// said, and the face is not exposed. A stored section's face keeps its
// exposure.
void LOC_FACES_SANS_NUMERO(TravailSection& w) {
  const int slots[] = {SECTION_X_EXPO_1, SECTION_X_EXPO_2, SECTION_X_EXPO_3, SECTION_X_EXPO_4};
  for (const auto& a : GRAM_SECTION().alternatives_prises())
    if (std::find(std::begin(slots), std::end(slots), a.slot) != std::end(slots) && std::isnan(TVD_X(a.slot)))
      DEC_MOD::DEC_SIGNALER_SANS_EFFET("section " + std::to_string(w.N) + ", EXPOSITION " +
                                           std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(a.mot)) + " sans numero",
                                       "face non exposee");
  for (const int k : slots)
    if (std::isnan(TVD_X(k))) TVD_X(k) = 0;
}

// The store of a slab, a rectangle or kind 639.
void LOC_STOCKER(TravailSection& w) {
  if (!w.titre.empty()) SEC_FIXER_TITRE(w.s, w.titre);
  LOC_FACES_SANS_NUMERO(w);
  std::int32_t type = TVD_ICLE(SECTION_ICLE_GENRE), materiau = 0;
  if (!LOC_MATERIAU(w, TVD_X(SECTION_X_MATERIAU), materiau)) return;
  double pas = TVD_X(SECTION_X_PAS), epaisseur = TVD_X(SECTION_X_EPAISSEUR), largeur = TVD_X(SECTION_X_LARGEUR);
  std::vector<std::int32_t> expo{LOC_ENTIER(TVD_X(SECTION_X_EXPO_1)), LOC_ENTIER(TVD_X(SECTION_X_EXPO_2)), 0, 0};
  if (type != SEC_DALLE) {
    expo[2] = LOC_ENTIER(TVD_X(SECTION_X_EXPO_3));
    expo[3] = LOC_ENTIER(TVD_X(SECTION_X_EXPO_4));
  }
  SEC_FIXER_PARAM(w.s, {&type, &epaisseur, &largeur, &materiau, &pas, &expo});
  w.s.POINT_COORD.clear();
  LOC_ECRIRE(w, LOC_DEFAUT_TAILLES(w));
}

// The store of a perimeter: the exposure numbers in order of first
// appearance, each point given the position of its side's number.
void LOC_STOCKER_PERIMETRE(TravailSection& w) {
  if (!w.titre.empty()) SEC_FIXER_TITRE(w.s, w.titre);
  std::int32_t type = SEC_PERIMETRE, materiau = 0;
  if (!LOC_MATERIAU(w, TVD_X(SECTION_X_MATERIAU), materiau)) return;
  double pas = TVD_X(SECTION_X_PAS);
  std::vector<std::int32_t> expo;
  std::vector<double> table = w.points;
  for (std::size_t k = 2; k < table.size(); k += 3) {
    std::size_t j = 0;
    while (j < expo.size() && double(expo[j]) != table[k]) ++j;
    if (j == expo.size()) expo.push_back(LOC_ENTIER(table[k]));
    table[k] = double(j + 1);
  }
  SEC_FIXER_PARAM(w.s, {&type, nullptr, nullptr, &materiau, &pas, &expo, nullptr, &table});
  int defaut = LOC_DEFAUT_TAILLES(w);
  if (defaut == 0) defaut = SEC_DEFAUT_PERIMETRE(table);
  if (defaut == 0) defaut = LOC_DEFAUT_MAILLABLE(w);
  LOC_ECRIRE(w, defaut);
}

// The command's first line: its number (refused, ST_NUMERO, when it is
// none) and its title. A section already stored is redefined from its
// values (ST_REDEFINITION): its title kept, its kind, material, sizes, step
// and exposures the defaults of the lines to come, the mesh made for the
// old geometry and its principal angle dropped. Status: the read's when the
// stored section cannot be read.
void LOC_LIRE_ENTETE(TravailSection& w, const CAR_MOD::TabCar& CAR, int& ier) {
  if (!FEU_COMMANDES::FEU_NUMERO(TVD_X(SECTION_X_NUMERO), w.N)) {
    LOC_MESSAGE(w, ST_NUMERO);
    w.refuse = true;
    return;
  }
  w.titre = FEU_COMMANDES::FEU_TITRE_LU(CAR);
  bool existe = false;
  int st = 0;
  SEC_LECTURE_EN_BD(w.s, w.N, existe, st);
  if (st != 0) {
    ier = st;
    return;
  }
  if (!existe) return;
  LOC_MESSAGE(w, ST_REDEFINITION);
  if (!w.s.TITRE.empty()) w.titre = w.s.TITRE;
  w.s.NUM_MAILLAGE = 0;
  w.s.PARAM_RESERVE = 0;
  TVD_ICLE(SECTION_ICLE_GENRE) = w.s.TYPE_SECTION;
  TVD_X(SECTION_X_MATERIAU) = w.s.NUM_MATERIAU;
  if (w.s.TYPE_SECTION == SEC_DALLE || w.s.TYPE_SECTION == SEC_RECTANGLE) {
    TVD_X(SECTION_X_EPAISSEUR) = w.s.EPAISSEUR;
    TVD_X(SECTION_X_LARGEUR) = w.s.LARGEUR;
    TVD_X(SECTION_X_PAS) = w.s.PAS_MAILLAGE;
    const int slots[] = {SECTION_X_EXPO_1, SECTION_X_EXPO_2, SECTION_X_EXPO_3, SECTION_X_EXPO_4};
    for (std::size_t k = 0; k < 4 && k < w.s.NUM_EXPOSITION.size(); ++k) TVD_X(slots[k]) = w.s.NUM_EXPOSITION[k];
  }
}

// A point line of a perimeter: its point kept (beyond SEC_NB_POINTS_MAX the
// command is refused, said once), the point's slots cleared for the next.
// Gives the decoder's next position: past the points for a line that gives
// none.
std::int32_t LOC_LIRE_POINT(TravailSection& w) {
  if (TVD_ICLE(SECTION_ICLE_POINT_Y) == 0 && TVD_ICLE(SECTION_ICLE_POINT_Z) == 0 &&
      TVD_ICLE(SECTION_ICLE_POINT_EXPO) == 0)
    return SECTION_POS_FIN_POINTS;
  if (w.points.size() / 3 >= std::size_t(SEC_NB_POINTS_MAX)) {
    if (!w.refuse) LOC_MESSAGE(w, ST_TROP_DE_POINTS);
    w.refuse = true;
  } else {
    w.points.insert(w.points.end(), {TVD_X(SECTION_X_COORD_Y), TVD_X(SECTION_X_COORD_Z), TVD_X(SECTION_X_EXPO_COTE)});
  }
  TVD_X(SECTION_X_COORD_Y) = TVD_X(SECTION_X_COORD_Z) = TVD_X(SECTION_X_EXPO_COTE) = 0;
  TVD_ICLE(SECTION_ICLE_POINT_Y) = TVD_ICLE(SECTION_ICLE_POINT_Z) = TVD_ICLE(SECTION_ICLE_POINT_EXPO) = 0;
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;  // the token that ended the point
  return SECTION_POS_POINT_SUIVANT;
}

}  // namespace

void VEZO_SEC_DEF_SECTION(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_SECTION();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  TVD_ICLE(SECTION_ICLE_GENRE) = 0;
  for (int i = SECTION_X_NUMERO; i <= SECTION_X_PAS; ++i) TVD_X(i) = 0;
  // No exposure given yet (a face named without its number is told apart).
  const DEC_MOD::MarquesNonDonne marques{SECTION_X_EXPO_1, SECTION_X_EXPO_2, SECTION_X_EXPO_3, SECTION_X_EXPO_4};
  for (const int k : {SECTION_X_EXPO_1, SECTION_X_EXPO_2, SECTION_X_EXPO_3, SECTION_X_EXPO_4})
    TVD_X(k) = std::numeric_limits<double>::quiet_NaN();
  TVD_X(SECTION_X_LARGEUR) = 1.0;
  TVD_X(SECTION_X_PAS) = 0.01;
  TravailSection w;
  SEC_VIDER(w.s);
  std::int32_t position = SECTION_POS_ENTETE;
  for (;;) {
    int e = 0;
    const int cas = g.decoder(position, SECTION_X_PAS, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case SECTION_CAS_ENTETE:
        position = SECTION_POS_APRES_ENTETE;
        LOC_LIRE_ENTETE(w, CAR, e);
        if (e != 0) {
          ier = e;
          return;
        }
        break;
      case SECTION_CAS_PERIMETRE:
        position = SECTION_POS_POINTS;
        break;
      case SECTION_CAS_POINT:
        position = LOC_LIRE_POINT(w);
        break;
      case SECTION_CAS_FIN:
      case SECTION_CAS_FIN_PERIMETRE:
        if (w.refuse) return;
        if (TVD_ICLE(SECTION_ICLE_GENRE) == SEC_PERIMETRE) {
          LOC_STOCKER_PERIMETRE(w);
        } else {
          LOC_STOCKER(w);
        }
        return;
      case SECTION_CAS_SYNTAXE:
        LOC_MESSAGE(w, ST_SYNTAXE);
        position = SECTION_POS_GENRE_LIGNE;
        break;
      default:  // a syntax error on the first line: the command is read, nothing stored
        LOC_MESSAGE(w, ST_SYNTAXE);
        w.refuse = true;
        position = SECTION_POS_GENRE_LIGNE;
        break;
    }
  }
}
