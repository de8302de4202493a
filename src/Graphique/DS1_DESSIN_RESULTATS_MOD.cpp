#include "Graphique/DS1_DESSIN_RESULTATS_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Base/QOR_TYPE_PB.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_DEFORMEE_EFFORTS_MOD.hpp"
#include "Graphique/DS1_LECTURE_RESULTATS_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace DS1_DESSIN_RESULTATS_MOD {

bool DS1_CODE_DESSIN(int genre, const Composantes& c, int ndim, int ndl, int& code) {
  switch (genre) {
    case GENRE_DEFORMEE: code = c.c3 == 0 ? 0 : (2 * ndim - 2) + ndl + c.c3; return true;
    case GENRE_EFFORT: code = c.c3; return true;
    case GENRE_CONTRAINTE:
      if (ndim == 3) {
        code = c.c7 + 6;
        return c.c3 + c.c4 == 0;
      }
      code = c.c3 >= 1 ? c.c3 + 2 : c.c4 + 3;
      return true;
    case GENRE_PRESSION: code = 2 * (ndim + ndl - 1) + c.c3; return true;
    case GENRE_CONTR_G:
      // The command refuses a number beyond CTRG_NUM_MAX before; kept within
      // it here, so that the code is an integer whatever the caller.
      code = int(std::clamp(c.x2, 1.0, double(QOR_CTRG_CONTR_GEN_MOD::CTRG_NUM_MAX)) + 20.0);
      return true;
    default: return false;
  }
}

int DS1_CLASSE_COEFF(int code, int ndim) {
  // The class of a curve kind is the family the format scales it by.
  return DS1_X2B_MOD::DS1_FAMILLE_COURBE(std::max(code, 0), ndim, 0);
}

int DS1_SIGNALER_LECTURE(int statut, int famille, std::int32_t num_resu) {
  namespace LR = DS1_LECTURE_RESULTATS_MOD;
  int e = 0;
  switch (statut) {
    case LR::LEC_OK: return 0;
    case LR::LEC_NON_STOCKE: QORERR_MOD::QORERR(1076, 0, e); return 0;
    // The result is not in the base: said with its family and number.
    case LR::LEC_EXISTENCE:
    case LR::LEC_ABSENT: e = num_resu; QORERR_MOD::QORERR(1077, famille, e); return statut;
    default: QORERR_MOD::QORERR(1076, statut, e); return statut;
  }
}

namespace {

namespace LR = DS1_LECTURE_RESULTATS_MOD;
namespace A = DS1_X2A_MOD;
namespace G = QOR_CTRG_CONTR_GEN_MOD;
// The warning of a scale coefficient 0 (the coefficient then computed).
constexpr int MSG_VALEURS_DESSIN = 2281, MSG_COEF_CALCULE = 3;
namespace B = DS1_X2B_MOD;
using namespace QOR_MOTS_CLES;

// The decoded command.
struct Commande {
  int genre = 0, famille = 0;
  Composantes c;
  int echelle = 0;  // 0 none, 1 coefficient given, 2 drawn length given
  double valeur_echelle = 0;
  bool couleur_donnee = false;
  double couleur = 0;
  int mot_famille = 0;     // the family's keyword
  bool fondation = false;  // FONDATION stood where the family was awaited
  bool liste_lue = false;  // a list of numbers followed it
  std::vector<std::int32_t> numeros;
};

struct Lecture {
  CAR_MOD::TabCar& CAR;
  VUES::VueV VA;
  VUES::VueK KA;
  VUES::VueV VB;
  VUES::VueK KB;
  int ier = 0;
  const DEC_MOD::EtatLecteur& e = DEC_MOD::DEC_ETAT_LECTEUR;
  bool suivant() {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, VB, KB, ier);
    return ier == 0;
  }
  bool mot(int code) const { return e.type == DEC_MOD::JETON_MOT && e.code == code; }
  bool nombre() const { return e.type == DEC_MOD::JETON_NOMBRE; }
  bool fin() const { return e.type == DEC_MOD::JETON_FIN_LIGNE || e.type == DEC_MOD::JETON_FIN_ENTREE; }
};

// The rank of component k (1..6: X, Y, Z, RX, RY, RZ) in the problem type.
int LOC_RANG(int k) { return DEC_MOD::TDM_ITDIM(6 + k); }

// The code's position in a list of words, 1-based; 0 when absent.
int LOC_PARMI(const Lecture& l, std::initializer_list<int> codes) {
  int k = 1;
  for (int c : codes) {
    if (l.mot(c)) return k;
    ++k;
  }
  return 0;
}

// A scale or colour option at the current token, read with its number: 1;
// none there: 0; its number missing: -1.
int LOC_OPTION(Lecture& l, Commande& c) {
  const int o = LOC_PARMI(l, {MOT_COEF, MOT_MAXIMUM, MOT_COULEUR});
  if (o == 0) return 0;
  if (!l.suivant() || !l.nombre()) return -1;
  if (o == 3) {
    c.couleur_donnee = true;
    c.couleur = l.e.dernier_nombre;
  } else {
    c.echelle = o;
    c.valeur_echelle = l.e.dernier_nombre;
  }
  return l.suivant() ? 1 : -1;
}

// The drawing's genre from its word; false: not a result word.
bool LOC_DECODER_GENRE(const Lecture& l, Commande& c) {
  switch (l.e.code) {
    case MOT_DEPLA: c.genre = GENRE_DEFORMEE; return true;
    case MOT_EFFORT: c.genre = GENRE_EFFORT; return true;
    case MOT_CONTR: c.genre = GENRE_CONTRAINTE; return true;
    case MOT_PRESS: c.genre = GENRE_PRESSION; return true;
    case MOT_CONTRG: c.genre = GENRE_CONTR_G; return true;
    default: return false;
  }
}

// The genre's component, then the next word; one that the problem type has
// not (rank 0) is refused. false: refused or the line ends.
bool LOC_DECODER_COMPOSANTE(Lecture& l, Commande& c) {
  const int ndim = QOR_TYPE_PB::PB_NB_COORD(MDL_MODELE_MOD::MDL_TYPE_PB);
  int k = 0;
  switch (c.genre) {
    case GENRE_DEFORMEE:
      if ((k = LOC_PARMI(l, {MOT_DX, MOT_DY, MOT_DZ, MOT_RX, MOT_RY, MOT_RZ})) != 0) {
        if ((c.c.c3 = LOC_RANG(k)) == 0 || !l.suivant()) return false;
      }
      break;
    case GENRE_EFFORT:
      if ((k = LOC_PARMI(l, {MOT_NX, MOT_TY, MOT_TZ, MOT_MX, MOT_MY, MOT_MZ})) == 0) return false;
      if ((c.c.c3 = LOC_RANG(k)) == 0 || !l.suivant()) return false;
      break;
    case GENRE_CONTRAINTE:
      if ((k = LOC_PARMI(l, {MOT_VY, MOT_VZ, MOT_WY, MOT_WZ})) != 0) {
        const int r = LOC_RANG(k % 2 ? 2 : 3);
        (k <= 2 ? c.c.c3 : c.c.c4) = r;
        if (r == 0 || ndim == 3) return false;
      } else if ((k = LOC_PARMI(l, {MOT_SIGMA1, MOT_SIGMA2, MOT_SIGMA3, MOT_SIGMA4})) != 0) {
        if (ndim != 3) return false;
        c.c.c7 = k;
      } else {
        return false;
      }
      if (!l.suivant()) return false;
      break;
    case GENRE_PRESSION:
      if ((k = LOC_PARMI(l, {MOT_PX, MOT_PY, MOT_PZ, MOT_MX})) == 0) return false;
      if ((c.c.c3 = LOC_RANG(k)) == 0 || !l.suivant()) return false;
      break;
    case GENRE_CONTR_G:
      if (!l.nombre()) return false;
      c.c.x2 = l.e.dernier_nombre;
      if (!l.suivant()) return false;
      break;
  }
  return true;
}

// Options, then the family word and the next word; false: refused or the
// line ends.
bool LOC_DECODER_FAMILLE(Lecture& l, Commande& c) {
  const int familles[] = {MOT_CHARG, MOT_COMB, MOT_ETAT, MOT_PHASAGE, MOT_ENV,    MOT_SURCH,
                          MOT_MODE,  MOT_SPECT, MOT_FLAMB, MOT_HISTO,  MOT_INCEN};
  const int numeros[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15};
  for (;;) {
    const int o = LOC_OPTION(l, c);
    if (o < 0) return false;
    if (o > 0) continue;
    const auto f = std::find_if(std::begin(familles), std::end(familles), [&](int m) { return l.mot(m); });
    if (f == std::end(familles)) return c.fondation = l.mot(MOT_FONDATION), false;
    c.famille = numeros[f - std::begin(familles)];
    c.mot_famille = *f;
    break;
  }
  return l.suivant();
}

// The family's numbers when a list follows; false: a list refused or the
// line ends.
bool LOC_DECODER_NUMEROS(Lecture& l, Commande& c) {
  if (l.fin() || !(l.nombre() || l.e.type == DEC_MOD::JETON_LISTE)) return true;
  c.liste_lue = true;
  std::int32_t nb = 0;
  int e = 0;
  QOR_DECODAGELISTEEXTERNE(l.CAR, l.VA, l.KA, nb, e);
  if (e != 0) return false;
  // A number no integer holds is said (1116) and left out.
  for (std::int32_t i = 0; i < nb; ++i) {
    std::int32_t n = 0;
    if (DEC_MOD::DEC_ENTIER(l.VA.lire(l.e.origine_liste + i), n)) c.numeros.push_back(n);
  }
  return DEC_MOD::DEC_NB_MOTS_EN_ATTENTE != 0 || l.suivant();
}

// To the end of the line: options and a colour number.
bool LOC_DECODER_FIN(Lecture& l, Commande& c) {
  while (!l.fin()) {
    const int o = LOC_OPTION(l, c);
    if (o < 0) return false;
    if (o > 0) continue;
    if (!l.nombre()) return false;
    c.couleur_donnee = true;
    c.couleur = l.e.dernier_nombre;
    if (!l.suivant()) return false;
  }
  return true;
}

// Reads the command after its word; false on a syntax error.
bool LOC_DECODER(Lecture& l, Commande& c) {
  return LOC_DECODER_GENRE(l, c) && l.suivant() && LOC_DECODER_COMPOSANTE(l, c) && LOC_DECODER_FAMILLE(l, c) &&
         LOC_DECODER_NUMEROS(l, c) && LOC_DECODER_FIN(l, c);
}

// The reading context of the drawing mode: the bar table of the drawing, the
// kernel in the same zone.
LR::Contexte LOC_CONTEXTE(const B::EtatFormat& format, VUES::VueV VB, VUES::VueK KB) {
  LR::Contexte ctx;
  ctx.VB = ctx.WB_noyau = VB;
  ctx.KB = ctx.KB_noyau = KB;
  ctx.table_barres = format.DS1_GES_NBBARRE > 0 ? format.DS1_GES_IBARRE : 0;
  return ctx;
}

// The reading as the redraw calls it back.
void LOC_LECTURE_REDESSIN(DS1_SEANCE::Seance& seance, int famille, int cas, int code, double& xmax, std::int32_t& iv1,
                          std::int32_t& ik, std::int32_t& iv2, int& lg, int& pos, VUES::VueV VB, VUES::VueK KB,
                          CAR_MOD::TabCar&, int& statut) {
  LR::Sorties s;
  LR::DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(famille, cas, code, s, LOC_CONTEXTE(seance.format, VB, KB), statut);
  xmax = s.VAL_MAX;
  iv1 = s.DPNED, ik = s.LPBR, iv2 = s.RSBR;
  lg = s.lg_legende, pos = s.debut_legende;
}

// The work state of one drawing command: the command read, its drawing
// code, scale class and colour, the cases read and the status kept.
struct Dessin {
  Commande c;
  int code = 0, nb_minmax = 0, retenu = 0;
  std::size_t classe = 0;
  std::int32_t couleur = 0;
  std::vector<std::int32_t> lus;
};

// Reads and checks the command, sets its class's scale; false when nothing
// is to be drawn (ier set on a reading failure, a refusal said).
bool LOC_COMMANDE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, A::Vue& vue, Lecture& l, Dessin& d,
                  int& ier) {
  Commande& c = d.c;
  const bool ok = LOC_DECODER(l, c);
  if (l.ier != 0) return ier = l.ier, false;
  // A generalised stress beyond any definition's number draws nothing (its
  // code would pass the integers); 0 or less draws the first.
  if (ok && c.genre == GENRE_CONTR_G && !(c.c.x2 < double(G::CTRG_NUM_MAX) + 1)) {
    DEC_MOD::DEC_REFUSER_VALEUR("dessin", "CONTRG", c.c.x2,
                                "numero de contrainte generalisee au plus " + std::to_string(G::CTRG_NUM_MAX) +
                                    " ; 0 ou moins : la premiere");
    if (!l.fin()) DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    return false;
  }
  const int ndim = QOR_TYPE_PB::PB_NB_COORD(MDL_MODELE_MOD::MDL_TYPE_PB), ndl = QOR_TYPE_PB::PB_NB_DDL(MDL_MODELE_MOD::MDL_TYPE_PB);
  if (!ok || !DS1_CODE_DESSIN(c.genre, c.c, ndim, ndl, d.code)) {
    int e = 0;
    QORERR_MOD::QORERR(1071, c.fondation ? 3 : 2, e);
    if (!l.fin()) DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    return false;
  }
  // A colour no integer holds, or a scale out of its range, refuses the
  // drawing (said); COEF 0 is the coefficient the drawing's size gives.
  d.couleur = parametres.DS1_RES_ICOUL[std::size_t(c.genre)];
  if (c.couleur_donnee && !A::DS1_X2_COULEUR_ADMISE(c.couleur, "dessin", d.couleur)) return false;
  // No number after the family: nothing to draw (the record is kept, empty).
  if (!c.liste_lue)
    DEC_MOD::DEC_SIGNALER_SANS_EFFET(
        "dessin, " + std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(c.mot_famille)) + " sans numero",
        "aucun resultat n'est dessine");
  if (c.echelle == 1 && c.valeur_echelle == 0)
    QORERR_MOD::QORERR_SIGNALER(MSG_VALEURS_DESSIN, MSG_COEF_CALCULE);
  else if ((c.echelle == 1 && !A::DS1_X2_VALEUR_ADMISE(c.valeur_echelle, A::DS1_COEF_MIN, A::DS1_COEF_MAX, false, "dessin", "COEF")) ||
           (c.echelle == 2 && !A::DS1_X2_VALEUR_ADMISE(c.valeur_echelle, A::DS1_LONGUEUR_MIN, A::DS1_LONGUEUR_MAX, false, "dessin", "MAXIMUM")))
    return false;
  d.nb_minmax = LR::DS1_NB_MINMAX(c.famille);
  d.classe = std::size_t(DS1_CLASSE_COEFF(d.code, ndim));
  if (c.echelle == 1) vue.DS1_CFF_CFPDSS[d.classe] = c.valeur_echelle;
  if (c.echelle == 2) vue.DS1_CFF_TLEDSS[d.classe] = c.valeur_echelle, vue.DS1_CFF_CFPDSS[d.classe] = 0.0;
  if (c.echelle != 0) vue.DS1_CFF_DONNE[d.classe] = c.echelle == 1 && c.valeur_echelle != 0;
  return true;
}

// One pass over the cases in the mode given (extent only, or drawn): each
// case read, its class's coefficient set, its curves drawn. In the drawing
// pass the cases read go to d.lus (only they are replayed by the redraws: a
// case said absent once is not read, and said, again) with their legend
// line. True when a case was read.
bool LOC_PASSE(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, Dessin& d, const LR::Contexte& ctx, int mode,
               VUES::VueV VB, VUES::VueK KB) {
  const Commande& c = d.c;
  auto& cfp = seance.vue.DS1_CFF_CFPDSS[d.classe];
  bool une = false;
  for (const std::int32_t num : c.numeros) {
    const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB);
    LR::Sorties s;
    int st = 0;
    LR::Contexte lecture = ctx;
    lecture.avertir = mode == DS1_DEFORMEE_EFFORTS_MOD::MODE_DESSIN;  // said once, in the drawing pass
    LR::DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(c.famille, num, d.code, s, lecture, st);
    if (st != 0) {
      if (mode == DS1_DEFORMEE_EFFORTS_MOD::MODE_DESSIN) d.retenu = DS1_SIGNALER_LECTURE(st, c.famille, num);
      B::DS1_X2B_RESTAURER_SOMMET(sommet, KB);
      continue;
    }
    const std::string_view titre = CAR.texte(s.debut_legende, s.lg_legende);
    // A failed fire case at a scale of its own, out of the class's.
    const bool ruine = DS1_CAS_RUINE(titre);
    if (mode == DS1_DEFORMEE_EFFORTS_MOD::MODE_DESSIN) {
      d.lus.push_back(num);
      const std::string legende = ruine ? DS1_TITRE_ECHELLE_PROPRE(titre) : std::string(titre);
      DS1_ECRITURE_LIGNELEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, d.couleur, c.famille, num,
                                d.code, int(legende.size()), legende);
    }
    double vmax = s.VAL_MAX, coef = 0;
    if (ruine) {
      coef = DS1_COEFF_CAS_RUINE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                 seance.rappels, d.code, vmax, VB, KB);
    } else {
      seance.vue.DS1_CFF_RMXDSS[d.classe] = std::max(seance.vue.DS1_CFF_RMXDSS[d.classe], vmax);
      if (c.echelle != 2) vmax = seance.vue.DS1_CFF_RMXDSS[d.classe];
      if (cfp <= 0.0)
        DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(seance.vue, seance.etendue, seance.format, seance.postes,
                                                  seance.parametres, seance.rappels, vmax,
                                                  seance.vue.DS1_CFF_TLEDSS[d.classe], cfp, VB, KB);
      coef = cfp;
    }
    int point = 0;
    if (d.code == 0)
      DS1_DEFORMEE_EFFORTS_MOD::DS1_DESSINDEFORMEE(seance, mode, d.couleur, d.nb_minmax, coef, s.DPNED, s.LPBR, s.RSBR,
                                                   nullptr, point, VB, KB);
    else
      DS1_DEFORMEE_EFFORTS_MOD::DESSIN_SELECTION_EFFORTS(seance, mode, d.couleur, d.nb_minmax, coef, s.LPBR, s.RSBR,
                                                         nullptr, point, VB, KB);
    B::DS1_X2B_RESTAURER_SOMMET(sommet, KB);
    une = true;
  }
  return une;
}

// The record the redraw replays: kind, code, family, coefficient, colour,
// the numbers of the cases read; ier the status kept, or the allocation's.
void LOC_ENREGISTRER(B::EtatFormat& format, const A::Vue& vue, Dessin& d, VUES::VueV VB, VUES::VueK KB, int& ier) {
  const int code = d.code;
  const std::int32_t h =
      B::DS1_X2B_AJOUTER_ENREGISTREMENT(format, code == 0 ? B::ENR_DEFORMEE : B::ENR_EFFORTS, 10, VB, KB);
  std::int32_t liste = 0;
  int e = 0;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, std::int32_t(d.lus.size()), VAKA_MOD::GENRE_ENTIER, liste, VB, KB,
                            e);
  if (e != 0) {
    int m = 0;
    QORERR_MOD::QORERR(1071, 1, m);
    return void(ier = e);
  }
  for (std::size_t k = 0; k < d.lus.size(); ++k) KB(liste + std::int32_t(k)) = d.lus[k];
  VB(h + 4) = double(code);
  VB(h + 5) = double(d.c.famille);
  VB(h + 6) = vue.DS1_CFF_CFPDSS[d.classe];
  VB(h + 7) = double(d.couleur);
  VB(h + 8) = double(d.lus.size());
  VB(h + 9) = double(liste);
  ier = d.retenu;
}

}  // namespace

void DS1_DESSIN_DEFORMEEEFFORTSCONTR(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                                     VUES::VueV VB, VUES::VueK KB, int& ier) {
  ier = 0;
  Lecture l{CAR, VA, KA, VB, KB};
  Dessin d;
  if (!LOC_COMMANDE(seance.parametres, seance.vue, l, d, ier)) return;
  // First the extent of the curves (the view framed on them), then drawn.
  const LR::Contexte ctx = LOC_CONTEXTE(seance.format, VB, KB);
  if (LOC_PASSE(seance, CAR, d, ctx, DS1_DEFORMEE_EFFORTS_MOD::MODE_ETENDUE, VB, KB))
    DS1_CADRER_SUR_DESSIN(seance, d.code == 0 ? "deformee" : "diagramme", CAR, VB, KB);
  LOC_PASSE(seance, CAR, d, ctx, DS1_DEFORMEE_EFFORTS_MOD::MODE_DESSIN, VB, KB);
  // No record when cases were asked and none was read.
  if (d.lus.empty() && !d.c.numeros.empty()) return void(ier = d.retenu);
  LOC_ENREGISTRER(seance.format, seance.vue, d, VB, KB, ier);
  // A legend whose new entry lost part of its label or mark for want of
  // lines: the window drawn again, its legend laid out whole.
  if (seance.cadre.DS1_LEGENDE_DEBORDEE && A::DS1_SORTIE(seance.postes) == 1) DS1_REDESSIN_FENETRE(seance, CAR, VB, KB)();
  seance.cadre.DS1_LEGENDE_DEBORDEE = false;
}

void DS1_INSTALLER_DESSIN_RESULTATS(DS1_SEANCE::Seance& seance) {
  DS1_RAPPELS_MOD::DS1_INSTALLER_RESULTATS(
      seance.rappels, std::bind_front(LOC_LECTURE_REDESSIN, std::ref(seance)),
      std::bind_front(DS1_DEFORMEE_EFFORTS_MOD::DS1_DESSINDEFORMEE, std::ref(seance)),
      std::bind_front(DS1_DEFORMEE_EFFORTS_MOD::DESSIN_SELECTION_EFFORTS, std::ref(seance)));
}

namespace {

using namespace QOR_MOTS_CLES;

// Status value of warning 1071: a result drawing command met with the
// drawing mode closed.
constexpr int LIGNE_HORS_DESSIN = 12;

bool LOC_CMD_RESULTAT(DS1_SEANCE::Seance& seance, bool actif, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                      VUES::VueV VB, VUES::VueK KB) {
  if (!actif) {
    QORERR_MOD::QORERR_SIGNALER(1071, 0, LIGNE_HORS_DESSIN);
    DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    return true;
  }
  int statut = 0;  // a result that could not be drawn was said by its message
  DS1_DESSIN_DEFORMEEEFFORTSCONTR(seance, CAR, VA, KA, VB, KB, statut);
  return true;
}

bool LOC_CMD_CONTRG(DS1_SEANCE::Seance& seance, bool actif, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                    VUES::VueV VB, VUES::VueK KB) {
  return actif && LOC_CMD_RESULTAT(seance, actif, CAR, VA, KA, VB, KB);
}

struct CommandeResultat {
  int code;
  bool (*executer)(DS1_SEANCE::Seance& seance, bool actif, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                   VUES::VueV VB, VUES::VueK KB);
};
constexpr CommandeResultat COMMANDES_RESULTATS[] = {{MOT_DEPLA, LOC_CMD_RESULTAT},
                                                    {MOT_EFFORT, LOC_CMD_RESULTAT},
                                                    {MOT_CONTR, LOC_CMD_RESULTAT},
                                                    {MOT_PRESS, LOC_CMD_RESULTAT},
                                                    {MOT_CONTRG, LOC_CMD_CONTRG}};

}  // namespace

bool DS1_COMMANDE_DESSIN_RESULTAT(DS1_SEANCE::Seance& seance, bool actif, int code, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                  VUES::VueK KA, VUES::VueV VB, VUES::VueK KB) {
  for (const auto& c : COMMANDES_RESULTATS)
    if (c.code == code) return c.executer(seance, actif, CAR, VA, KA, VB, KB);
  return false;
}

}  // namespace DS1_DESSIN_RESULTATS_MOD
