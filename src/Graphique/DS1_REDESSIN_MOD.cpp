// The redraw of the projected drawing.
#include "Graphique/DS1_REDESSIN_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_DEFORMEE_EFFORTS_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "Graphique/DS1_STRUCTURE_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_XXDS2_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"

namespace {

namespace A = DS1_X2A_MOD;
namespace B = DS1_X2B_MOD;
namespace R = DS1_RAPPELS_MOD;

enum ModeRedessin : int {
  REDESSIN = 0,
  PIQUER = 1,
  PIQUER_COURBE = 2,
  SURLIGNER = 3,
  RESTAURER = 4,
  VALEUR_POINT = 5,
  CENTRAGE = 6,
  STRUCTURE_SEULE = 7,
  COLLECTER = 8,
  LISTE = 9,
  NB_POINTS = 10,
};
enum TypeObjet : int {
  OBJ_EFFORTS = 4,
  OBJ_DEFORMEE = 5,
  OBJ_CABLE = 6,
  OBJ_CHARGE_CAS = 9,
  OBJ_CHARGE_RANG = 10,
  OBJ_NOEUD = 21,
  OBJ_APPUI = 22,
  OBJ_BARRE = 23,
};

bool LOC_LISTE(const double* xobrch, int nobrch, double v) {
  for (int k = 0; k < nobrch; ++k)
    if (xobrch[k] == v) return true;
  return false;
}

// The walk's state.
struct Parcours {
  int mode = 0;
  const double* boite = nullptr;
  int& itypobj;
  double* xobrch;
  int& nobrch;
  VUES::VueV VB;
  VUES::VueK KB;
  CAR_MOD::TabCar& CAR;
  int rang_charge = 0, rang_courbe = 0;
  int sel_type = 0, sel_num = 0;
  std::array<double, 4> zero{};
  bool cables = false;  // a cable record walked
};

// Each handler returns true to stop the walk.
bool LOC_STRUCTURE(DS1_SEANCE::Seance& seance, Parcours& w) {
  int nt = 0;
  switch (w.mode) {
    case REDESSIN:
    case STRUCTURE_SEULE:
      DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                   seance.rappels, 0, 0, 0, nullptr, false, w.boite, nt, w.xobrch, w.VB, w.KB);
      return false;
    case PIQUER:
      DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                   seance.rappels, 1, 0, 0, nullptr, false, w.boite, w.itypobj, w.xobrch, w.VB, w.KB);
      return w.itypobj != 0;
    case COLLECTER:
      if (w.itypobj != OBJ_BARRE && w.itypobj != OBJ_NOEUD) return false;
      DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                   seance.rappels, w.itypobj == OBJ_BARRE ? 2 : 3, 0, 0, nullptr, false, w.boite, nt,
                                   w.xobrch, w.VB, w.KB);
      w.nobrch = nt;
      return true;
    case LISTE: {
      if (w.itypobj != OBJ_NOEUD && w.itypobj != OBJ_APPUI && w.itypobj != OBJ_BARRE) return false;
      double xt = 0;
      DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                   seance.rappels, 0, w.itypobj, w.nobrch, w.xobrch, false, w.zero.data(), nt, &xt,
                                   w.VB, w.KB);
      return true;
    }
    default:
      return false;
  }
}

void LOC_ETAPE(DS1_X2B_MOD::EtatFormat& format, const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, Parcours& w,
               std::int32_t i) {
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(w.KB);
  const int n = int(w.VB(i + 6));
  const std::int32_t m = std::int32_t(w.VB(i + 7));
  // The selection replaces the numbers by internal ones: a copy.
  std::vector<double> copie(std::size_t(std::max(n, 0)));
  for (int k = 0; k < n; ++k) copie[std::size_t(k)] = w.VB(m + k);
  int statut = 0;
  DS1_SELECTION_DESELECT_BARRESNOEUDS(format, parametres, int(w.VB(i + 4)), int(w.VB(i + 5)), n, copie.data(), w.VB,
                                      w.KB, statut);
  B::DS1_X2B_RESTAURER_SOMMET(sommet, w.KB);
}

bool LOC_CHARGE(DS1_RAPPELS_MOD::Rappels& rappels, Parcours& w, std::int32_t i) {
  ++w.rang_charge;
  int option = w.mode == COLLECTER ? 2 : w.mode == LISTE ? 0 : w.mode;
  if (w.mode == LISTE) {
    const double v = w.itypobj == OBJ_CHARGE_CAS ? double(w.VB(i + 5)) : double(w.rang_charge);
    if (!LOC_LISTE(w.xobrch, w.nobrch, v)) return false;
  }
  const int p = int(w.VB(i + 9)), q = int(w.VB(i + 10));
  std::vector<double> reels(std::size_t(std::max(p, 0))), nums(std::size_t(std::max(q, 0)));
  for (int k = 0; k < p; ++k) reels[std::size_t(k)] = w.VB(i + 11 + k);
  for (int k = 0; k < q; ++k) nums[std::size_t(k)] = w.VB(i + 11 + p + k);
  int touche = 0;
  R::DS1_DESSIN_SELECTIONCHARGE(rappels, option, int(w.VB(i + 6)), int(w.VB(i + 4)), int(w.VB(i + 7)), int(w.VB(i + 8)),
                                p, reels.data(), q, nums.data(), w.boite ? w.boite : w.zero.data(), touche, w.VB, w.KB);
  if (double(w.VB(i + 7)) > 1) w.VB(i + 7) = double(w.VB(i + 7)) - 2;
  if (double(w.VB(i + 8)) > 1) w.VB(i + 8) = 0.0;
  if (w.mode == PIQUER && touche != 0) {
    w.itypobj = OBJ_CHARGE_RANG;
    w.xobrch[0] = w.rang_charge;
    return true;
  }
  if (w.mode == COLLECTER && touche != 0) w.xobrch[w.nobrch++] = w.rang_charge;
  return false;
}

void LOC_LEGENDE(DS1_X2C_MOD::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                 const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, Parcours& w, std::int32_t i) {
  const int n = int(w.VB(i + 8));
  std::string t;
  for (int k = 0; k < n; ++k) {
    char c = ' ';
    QOR_TRANSFORM_CODASCII_CAR(c, 1, int(w.VB(i + 9 + k)));
    t += c;
  }
  DS1_ECRITURE_LIGNELEGENDE(cadre, vue, postes, parametres, int(w.VB(i + 6)), int(w.VB(i + 4)), int(w.VB(i + 5)),
                            int(w.VB(i + 7)), int(t.size()), t);
}

bool LOC_CABLES(DS1_RAPPELS_MOD::Rappels& rappels, Parcours& w) {
  int nt = 0;
  double x = 0;
  switch (w.mode) {
    case REDESSIN:
      R::DS1_DESSIN_LISTECABLEPRECONTRAINTE(rappels, 0, 0, 0, &x, w.zero.data(), nt, &x, w.VB, w.KB);
      return false;
    case PIQUER:
      R::DS1_DESSIN_LISTECABLEPRECONTRAINTE(rappels, 1, 0, 0, &x, w.boite, nt, w.xobrch, w.VB, w.KB);
      if (nt == 0) return false;
      w.itypobj = OBJ_CABLE;
      return true;
    case COLLECTER:
      if (w.itypobj != OBJ_CABLE) return false;
      R::DS1_DESSIN_LISTECABLEPRECONTRAINTE(rappels, 2, 0, 0, &x, w.boite, nt, w.xobrch, w.VB, w.KB);
      w.nobrch = nt;
      return true;
    case LISTE:
      if (w.itypobj != OBJ_CABLE) return false;
      R::DS1_DESSIN_LISTECABLEPRECONTRAINTE(rappels, 0, 0, w.nobrch, w.xobrch, w.boite, nt, &x, w.VB, w.KB);
      return true;
    default:
      return false;
  }
}

bool LOC_RESULTATS(DS1_SEANCE::Seance& seance, Parcours& w, std::int32_t i) {
  if (w.mode > CENTRAGE && w.mode != NB_POINTS) return false;
  const bool une_courbe = w.mode >= PIQUER_COURBE;
  if (une_courbe && w.itypobj != OBJ_EFFORTS && w.itypobj != OBJ_DEFORMEE) return false;
  const int kind = int(w.VB(i + 4)), fam = int(w.VB(i + 5));
  const double coeff_classe = w.VB(i + 6);
  const int couleur = int(w.VB(i + 7)), n = int(w.VB(i + 8));
  const std::int32_t f = std::int32_t(w.VB(i + 9));
  const int ncomp = fam == 5 || fam == 6 ? 2 : 1;
  for (int c = 0; c < n; ++c) {
    ++w.rang_courbe;
    if (une_courbe && w.xobrch[0] != double(w.rang_courbe)) continue;
    const int cas = w.KB(f + c);
    const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(w.KB);
    double xmax = 0;
    std::int32_t iv1 = 0, ik = 0, iv2 = 0;
    int lg = 0, pos = 0, statut = 0;
    R::DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(seance.rappels, fam, cas, kind, xmax, iv1, ik, iv2, lg, pos, w.VB, w.KB,
                                            w.CAR, statut);
    if (statut != 0) {
      if (statut != 12) QORERR_MOD::QORERR_SIGNALER(1076, statut);
      B::DS1_X2B_RESTAURER_SOMMET(sommet, w.KB);
      continue;
    }
    int option = 0, c_surligne = couleur;
    bool surligne = false;
    // A failed fire case at a scale of its own, out of the class's.
    const std::string libelle(w.CAR.texte(pos, lg));
    const bool ruine = DS1_CAS_RUINE(libelle);
    const double coeff = ruine ? DS1_COEFF_CAS_RUINE(seance.vue, seance.etendue, seance.format, seance.postes,
                                                     seance.parametres, seance.rappels, kind, xmax, w.VB, w.KB)
                               : coeff_classe;
    switch (w.mode) {
      case REDESSIN: {
        surligne = (w.sel_type == OBJ_EFFORTS || w.sel_type == OBJ_DEFORMEE) && w.sel_num == w.rang_courbe;
        const std::string legende = ruine ? DS1_TITRE_ECHELLE_PROPRE(libelle) : libelle;
        DS1_ECRITURE_LIGNELEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, couleur, fam, cas, kind,
                                  int(legende.size()), legende);
        DS1_RECHERCHEPOINTS_SURCOURBE_ECRITURE(seance.format, seance.parametres, seance.rappels, kind, w.rang_courbe,
                                               ncomp, coeff, iv1, ik, iv2, w.VB, w.KB);
        break;
      }
      case PIQUER:
      case PIQUER_COURBE: option = 2; break;
      case SURLIGNER: surligne = true; break;
      case RESTAURER:
        surligne = true;
        c_surligne = 1;
        break;
      case VALEUR_POINT: option = 3; break;
      case NB_POINTS: option = DS1_DEFORMEE_EFFORTS_MOD::MODE_NB_POINTS; break;
      default: option = 4; break;
    }
    const double* boite = w.boite ? w.boite : w.zero.data();
    auto dessiner = [&](int opt, int col) {
      if (kind == 0)
        R::DS1_DESSINDEFORMEE(seance.rappels, opt, col, ncomp, coeff, iv1, ik, iv2, boite, w.nobrch, w.VB, w.KB);
      else
        R::DESSIN_SELECTION_EFFORTS(seance.rappels, opt, col, ncomp, coeff, ik, iv2, boite, w.nobrch, w.VB, w.KB);
    };
    if (surligne) dessiner(1, c_surligne);
    dessiner(option, couleur);
    if ((w.mode == PIQUER || w.mode == PIQUER_COURBE) && w.nobrch != 0) {
      w.itypobj = kind == 0 ? OBJ_DEFORMEE : OBJ_EFFORTS;
      w.xobrch[0] = w.rang_courbe;
      int cs = cas, fm = fam, kd = kind;
      DS1_SAUVTYPCOURBE(seance.courbes, 1, cs, fm, kd);
      B::DS1_X2B_RESTAURER_SOMMET(sommet, w.KB);
      return true;
    }
    B::DS1_X2B_RESTAURER_SOMMET(sommet, w.KB);
    if (une_courbe) return true;
  }
  return false;
}

// True when a drawn cable's stored box passes the view (the boxes of the
// cables not drawn yet are zero).
bool LOC_CABLES_HORS_VUE(const DS1_X2B_MOD::EtatFormat& format, const DS1_X2A_MOD::Vue& vue, VUES::VueV VB) {
  for (std::int32_t k = 0; k < format.DS1_GES_NBCABLE; ++k) {
    const std::int32_t b = format.DS1_GES_IBOITECABLE + 4 * k;
    const double x0 = VB(b), x1 = VB(b + 1), y0 = VB(b + 2), y1 = VB(b + 3);
    if (x0 == 0 && x1 == 0 && y0 == 0 && y1 == 0) continue;
    if (x0 < vue.DS1_XUSER_MIN || x1 > vue.DS1_XUSER_MAX || y0 < vue.DS1_YUSER_MIN || y1 > vue.DS1_YUSER_MAX)
      return true;
  }
  return false;
}

}  // namespace

void DS1_DESSINDONNEESDEJAPROJETEES(DS1_SEANCE::Seance& seance, int ioptdes, const double* xybt, int& itypobj,
                                    double* xobrch, int& nobrch, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR) {
  // Without a computation zone there is no drawing format to walk.
  if (VB.taille() == 0 || KB.taille() == 0) return;
  Parcours w{ioptdes, xybt, itypobj, xobrch, nobrch, VB, KB, CAR};
  R::DS1_NOUVEAU_PARCOURS(seance.rappels);
  if (ioptdes == PIQUER) {
    itypobj = 0;
    xobrch[0] = 0.0;
    nobrch = 0;
  }
  if (ioptdes == COLLECTER) nobrch = 0;
  const std::size_t j = std::size_t(std::clamp(seance.vue.DS1_JEU_PARAMETRES, 1, 2) - 1);
  A::DS1_X2_CALCULTAILLECARACT(seance.parametres, int(j + 1), seance.etendue.DS1_NB_POINTS_DESSIN,
                               seance.vue.DS1_CAD_XCAR[j], seance.vue.DS1_CAD_YCAR[j]);
  int visu = 0;
  DS1_MODEVISUALISATIONSELECTIONS(seance.vue, 0, visu);
  if (ioptdes == REDESSIN) {
    DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(seance.etendue);
    int statut = 0;
    if (visu & 1)
      B::DS1_X2B_INIT_FORMAT_DESSIN(seance.format, seance.selection, seance.parametres, seance.rappels, 2, VB, KB,
                                    statut);
    DS1_INIT_LECTURE_OBJETSELECT(seance.selection, 0, w.sel_type, w.sel_num);
    DS1_SELECTION_DESELECT_BARRESNOEUDS(seance.format, seance.parametres, 1, 0, 0, nullptr, VB, KB, statut);
    DS1_INIT_NBLIGNELEGENDE(seance.cadre);
    // The legend laid out once the walk has given all its entries.
    DS1_DEBUT_LEGENDE_DIFFEREE(seance.cadre);
    // The caption of the phasing step shown comes first, whole.
    if (const auto& P = seance.phasage; !P.LEGENDE_ETAPE.empty())
      DS1_ECRITURE_LIGNELEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, P.ICOUL, 4,
                                P.LEGENDE_PHASAGE, -1, int(P.LEGENDE_ETAPE.size()), P.LEGENDE_ETAPE, true);
  }
  if (seance.format.DS1_FMT_DEBUT == 0) {
    if (ioptdes == REDESSIN)
      DS1_ECRITURE_LEGENDE_DIFFEREE(seance.cadre, seance.vue, seance.postes, seance.parametres);
    return;
  }
  for (std::int32_t i = seance.format.DS1_FMT_DEBUT; i != 0;) {
    const int type = int(VB(i));
    const std::int32_t suivant = std::int32_t(VB(i + 1));
    bool arret = false;
    switch (type) {
      case B::ENR_STRUCTURE:
        arret = LOC_STRUCTURE(seance, w);
        break;
      case B::ENR_SELECTION:
        if (ioptdes == REDESSIN) LOC_ETAPE(seance.format, seance.parametres, w, i);
        break;
      case B::ENR_CHARGE:
        if (ioptdes == REDESSIN || ioptdes == PIQUER || (ioptdes == COLLECTER && itypobj == OBJ_CHARGE_RANG) ||
            (ioptdes == LISTE && (itypobj == OBJ_CHARGE_CAS || itypobj == OBJ_CHARGE_RANG)))
          arret = LOC_CHARGE(seance.rappels, w, i);
        break;
      case B::ENR_LEGENDE:
        if (ioptdes == REDESSIN) LOC_LEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, w, i);
        break;
      case B::ENR_CABLES:
        w.cables = true;
        arret = LOC_CABLES(seance.rappels, w);
        break;
      case B::ENR_EFFORTS:
      case B::ENR_DEFORMEE:
        arret = LOC_RESULTATS(seance, w, i);
        break;
      default: break;
    }
    if (arret) break;
    i = suivant;
  }
  // A redraw framed anew (a new view) frames on the structure: the curves
  // it replayed may pass it. Under a zoom the user chose, cables cut at the
  // frame are said (a vertical ratio stretches them past it).
  if (ioptdes == REDESSIN) DS1_ECRITURE_LEGENDE_DIFFEREE(seance.cadre, seance.vue, seance.postes, seance.parametres);
  if (ioptdes == REDESSIN)
    DS1_CADRER_SUR_DESSIN(seance, w.cables && LOC_CABLES_HORS_VUE(seance.format, seance.vue, VB) ? "cables" : "", CAR,
                          VB, KB);
}

namespace {

// The whole picture drawn again from the format.
void LOC_TOUT_REDESSINER(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR) {
  const double boite[4] = {0, 0, 0, 0};
  int objet = 0, n = 0;
  double trouve = 0;
  DS1_DESSINDONNEESDEJAPROJETEES(seance, 0, boite, objet, &trouve, n, VB, KB, CAR);
}

}  // namespace

void DS1_CADRER_SUR_DESSIN(DS1_SEANCE::Seance& seance, std::string_view quoi, CAR_MOD::TabCar& CAR, VUES::VueV VB,
                           VUES::VueK KB) {
  const double w = seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN,
               h = seance.vue.DS1_YUSER_MAX - seance.vue.DS1_YUSER_MIN;
  const double ex = 1e-9 * std::abs(w), ey = 1e-9 * std::abs(h);
  const bool dehors = seance.etendue.DS1_XMIN_DESSIN < seance.vue.DS1_XUSER_MIN - ex ||
                      seance.etendue.DS1_XMAX_DESSIN > seance.vue.DS1_XUSER_MAX + ex ||
                      seance.etendue.DS1_YMIN_DESSIN < seance.vue.DS1_YUSER_MIN - ey ||
                      seance.etendue.DS1_YMAX_DESSIN > seance.vue.DS1_YUSER_MAX + ey;
  if (!dehors) return;
  if (std::abs(seance.vue.DS1_NIVEAU_ZOOM - 1.0) > 1e-9) {
    // A zoom the user chose: what passes it is cut at the frame, and said.
    if (!quoi.empty()) QORERR_MOD::QORERR_SIGNALER(2360, 0, 0, quoi);
    return;
  }
  if (A::DS1_SORTIE(seance.postes) != 1) return;
  int statut = 0;
  DS1_XXDS2_MOD::DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(
      seance.vue, seance.postes, seance.parametres, 0, seance.etendue.DS1_XMIN_DESSIN, seance.etendue.DS1_XMAX_DESSIN,
      seance.etendue.DS1_YMIN_DESSIN, seance.etendue.DS1_YMAX_DESSIN, seance.etendue.DS1_NB_POINTS_DESSIN, statut);
  if (statut != 0) return;
  // What is drawn already, drawn again in the new window.
  DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(seance, 0, CAR, VB, KB);
  LOC_TOUT_REDESSINER(seance, VB, KB, CAR);
}

DS1_SELECTION_MOD::DessinObjet DS1_DESSIN_OBJET(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB,
                                                CAR_MOD::TabCar& CAR) {
  return [&seance, VB, KB, &CAR](int mode, int type, int num) {
    const std::array<double, 4> boite{};
    int t = type, nb = 1;
    double x = num;
    DS1_DESSINDONNEESDEJAPROJETEES(seance, mode, boite.data(), t, &x, nb, VB, KB, CAR);
  };
}

DS1_INIT_ENV_MOD::Redessin DS1_REDESSIN_FENETRE(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VB,
                                                VUES::VueK KB) {
  return [&seance, &CAR, VB, KB] {
    DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(seance.etendue);
    DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(seance, 0, CAR, VB, KB);
    if (seance.services.vider_zooms) seance.services.vider_zooms();
    if (KB.taille() > 0) LOC_TOUT_REDESSINER(seance, VB, KB, CAR);
  };
}

DS1_CENTRAGE_MOD::Recherche DS1_RECHERCHE_DESSIN(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB,
                                                 CAR_MOD::TabCar& CAR) {
  return [&seance, VB, KB, &CAR](int mode, const double* boite, int& type, double* trouve, int& nb) {
    DS1_DESSINDONNEESDEJAPROJETEES(seance, mode, boite, type, trouve, nb, VB, KB, CAR);
  };
}
