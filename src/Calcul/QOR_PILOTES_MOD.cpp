// Dispatch of a run to the driver of its kind, and the steps of the frame
// that the drivers share.
#include "Calcul/QOR_PILOTES_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Base/QOR_TYPE_PB.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Calcul/QOR_CALCUL_CHARGE_CRITIQUE_MOD.hpp"
#include "Calcul/QOR_CALCUL_CHARGE_FIXE_MOD.hpp"
#include "Calcul/QOR_CALCUL_CHARGE_INCENDIE_MOD.hpp"
#include "Calcul/QOR_CALCUL_CHARGE_MOBILE_MOD.hpp"
#include "Calcul/QOR_CALCUL_MODE_PROPRE_MOD.hpp"
#include "Calcul/QOR_CALCUL_CHARGE_RESSORT_NL_MOD.hpp"
#include "Calcul/QOR_CALCUL_TEMPOREL_MOD.hpp"
#include "Calcul/QOR_CALCUL_SPECTRE_MOD.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Ressort_NL/MAJ_CARA_SECANTE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/UNITES_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"
#include "autres/QOR_INTERRUPTION_MOD.hpp"

namespace QOR_PILOTES_MOD {

namespace {

// Sub-number of the dynamic runs' message (3013) that names the one-sided
// supports and thresholds kept two-way.
constexpr int D1_MSG_DEUX_SENS = 15;

// One row per driver built: the run kind and the call of its entry with the
// views it takes. The drivers still to come (time histories,
// spectra, fire) add their row here.
struct Pilote {
  int type;
  void (*executer)(const Contexte&, int&);
};

void PIL_CHARGE_FIXE(const Contexte& x, int& ier) {
  QOR_CALCUL_CHARGE_FIXE_MOD::QOR_CALCUL_CHARGE_FIXE(x.WA, x.VA, x.KA, *x.CAR, x.zone_liste, ier);
}

void PIL_INCENDIE(const Contexte& x, int& ier) {
  QOR_CALCUL_CHARGE_INCENDIE_MOD::QOR_CALCUL_CHARGE_INCENDIE(x.WA, x.VA, x.KA, *x.CAR, x.zone_liste, ier);
}

void PIL_MODES(const Contexte& x, int& ier) {
  QOR_CALCUL_MODE_PROPRE_MOD::QOR_CALCUL_MODE_PROPRE(x.WA, x.VA, x.KA, ier, x.facteurs_k);
}
void PIL_TEMPOREL(const Contexte& x, int& ier) {
  QOR_CALCUL_TEMPOREL_MOD::QOR_CALCUL_TEMPOREL(x.WA, x.VA, x.KA, ier);
}
void PIL_CONVOI(const Contexte& x, int& ier) {
  QOR_CALCUL_TEMPOREL_MOD::QOR_CALCUL_TEMPOREL(x.WA, x.VA, x.KA, ier, CALCUL_CONVOI);
}
void PIL_FORCE(const Contexte& x, int& ier) {
  QOR_CALCUL_TEMPOREL_MOD::QOR_CALCUL_TEMPOREL(x.WA, x.VA, x.KA, ier, CALCUL_FORCE);
}
void PIL_RESSORTS_NL(const Contexte& x, int& ier) {
  QOR_CALCUL_CHARGE_RESSORT_NL_MOD::QOR_CALCUL_CHARGE_RESSORT_NL(x.WA, x.VA, x.KA, *x.CAR, x.zone_liste, ier);
}

void PIL_CHARGE_MOBILE(const Contexte& x, int& ier) {
  QOR_CALCUL_CHARGE_MOBILE_MOD::QOR_CALCUL_CHARGE_MOBILE(x.WA, x.VA, x.KA, *x.CAR, ier);
}

void PIL_SPECTRES(const Contexte& x, int& ier) {
  QOR_CALCUL_SPECTRE_MOD::QOR_CALCUL_SPECTRE(x.VA, x.KA, x.zone_liste, ier, x.facteurs_k);
}
void PIL_CHARGE_CRITIQUE(const Contexte& x, int& ier) {
  QOR_CALCUL_CHARGE_CRITIQUE_MOD::QOR_CALCUL_CHARGE_CRITIQUE(x.VA, x.KA, ier);
}

// A phasing run reaches the dispatch as kind 1 (EXECUTE records option 11
// and the driver reads it); its row names the family all the same. Both
// families of the nonlinear-spring run reach it as kind 12.
constexpr std::array PIL_TABLE_PILOTES{
    Pilote{CALCUL_CHARGES, PIL_CHARGE_FIXE},
    Pilote{CALCUL_PHASAGES, PIL_CHARGE_FIXE},
    Pilote{CALCUL_SURCHARGES, PIL_CHARGE_MOBILE},
    Pilote{CALCUL_MODES, PIL_MODES},
    Pilote{CALCUL_RESSORTS, PIL_RESSORTS_NL},
    Pilote{CALCUL_CRITIQUE, PIL_CHARGE_CRITIQUE},
    Pilote{CALCUL_ACCELEROGRAMME, PIL_TEMPOREL},
    Pilote{CALCUL_SPECTRE, PIL_SPECTRES},
    Pilote{CALCUL_CONVOI, PIL_CONVOI},
    Pilote{CALCUL_FORCE, PIL_FORCE},
    Pilote{CALCUL_FEU, PIL_INCENDIE},
};

}  // namespace

void QOR_PILOTE_CALCUL(int type_calcul, std::int32_t origine_liste_entiers, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                       VUES::VueK KA, int& ier, QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k) {
  QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::MODELE);
  ier = PILOTE_OK;
  const Contexte x{type_calcul, &CAR, VA, VA, KA, origine_liste_entiers, facteurs_k};
  for (const auto& p : PIL_TABLE_PILOTES) {
    if (p.type != type_calcul) continue;
    // Every driver reads the structure: without one the run is an error
    // and decoding resumes.
    if (!MDL_MODELE_MOD::MDL_STRUCTURE_DEFINIE("calcul impossible", true)) return;
    // Ctrl-C during the run stops it at its next safe point.
    QOR_INTERRUPTION_MOD::GardeCalcul interruption;
    p.executer(x, ier);
    return;
  }
  // No driver for the kind in this version: the run is one error, and
  // decoding resumes.
  int e = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE("calcul de type " + std::to_string(type_calcul), e);
}

// ---- the frame ---------------------------------------------------------------------------

bool PIL_SANS_APPUI() {
  for (std::int32_t a = 1; a <= MDL_MODELE_MOD::MDL_NB_APPUI; ++a)
    if (PRS_MOD::PRS_EST_ACTIF_APPUI(a)) return false;
  return true;
}

bool PIL_CADRE(VUES::VueV VA, VUES::VueK KA, Cadre& c) {
  const auto& o = QOR_SAV_COMMONS_MOD::QOR_ORIGINES_CALCUL;
  if (o.reel_noyau < 1 || o.entier_noyau < 1 || o.octet_noyau < 1 || o.reel_noyau > VA.taille() ||
      o.entier_noyau > KA.taille())
    return false;
  c.WB = VA.depuis(o.reel_noyau);
  c.KB = KA.depuis(o.entier_noyau);
  c.octet = o.octet_noyau;
  c.sommet = 0;
  return true;
}

void PIL_ECRIRE_CONSOLE(std::string_view ligne) {
  if (QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) TEXTE_MOD::ECRIRE_CONSOLE(ligne);
}

void PIL_ECRIRE_FICHIER(std::string_view ligne) {
  if (QORERR_MOD::QORERR_ETAT_FICH_ERREUR() != QORERR_MOD::FICH_ERREUR_OUVERT) return;
  UNITES_MOD::ECRIRE_LIGNE(QORERR_MOD::FCB_IERR[2], ligne);
}

void PIL_BANNIERE(std::string_view console, std::string_view fichier, bool cadre_console) {
  constexpr std::string_view huit_blancs = "        ";
  if (cadre_console) PIL_ECRIRE_CONSOLE(huit_blancs);
  PIL_ECRIRE_CONSOLE(console);
  if (cadre_console) PIL_ECRIRE_CONSOLE(huit_blancs);
  PIL_ECRIRE_FICHIER("");
  PIL_ECRIRE_FICHIER(fichier);
  PIL_ECRIRE_FICHIER("");
}

void PIL_INITIALISER_PILE(VUES::VueK KA, const Cadre& c, int& ier) {
  std::int32_t taille = 0, sommet = 0, max_atteint = 0, valeur = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, max_atteint, valeur, KA, ier);
  if (ier != 0) return;
  VAKA_MOD::VAKA_INITIALISER(taille - c.octet + 1, valeur, c.KB, ier);
}

void PIL_LIRE_STRUCTURE(int mode, VUES::VueV VA, VUES::VueK KA, Cadre& c, int& ier) {
  namespace S = BD_ECRIRE_LIRE_STR_BD_MOD;
  S::QOR_ECRIRELIRE_STRUCTURE_BD(mode, VA, KA, c.WB, c.KB, ier);
  if (ier == S::STR_NOYAU_PLEIN || ier == S::STR_ECHEC_BD) return;  // the run codes 1 and 2
  if (ier != 0) {
    // A structure the reader refuses for another reason: said here, since
    // the run codes have no text for it.
    QORERR_MOD::QORERR_SIGNALER(PIL_MSG_ECHEC, 0, 0, "lecture de la structure, code : " + std::to_string(ier));
    ier = PIL_DEJA_SIGNALE;
    return;
  }
  std::int32_t taille = 0, max_atteint = 0, valeur = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, c.sommet, max_atteint, valeur, c.KB, e);
}

void PIL_OUVRIR(int mode, VUES::VueV VA, VUES::VueK KA, Cadre& c, int& ier) {
  ier = 0;
  if (!PIL_CADRE(VA, KA, c)) ier = CODE_MEMOIRE;
  if (ier == 0) PIL_INITIALISER_PILE(KA, c, ier);
  if (ier == 0) PIL_LIRE_STRUCTURE(mode, VA, KA, c, ier);
}

bool PIL_ACTIVER(VUES::VueK KA, const Cadre& c, int& ier) {
  CHG_ACTIVATION_MOD::CHGPHAS_ACTIVATIONBARREAPPUI(false, c.WB, c.KB, ier);
  if (ier == 0 && LOC_OK_DECOLL(KA)) {
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 5, 0);
    return false;
  }
  return true;
}

bool PIL_PROLOGUE(int mode, VUES::VueV VA, VUES::VueK KA, Cadre& c, int& ier) {
  PIL_OUVRIR(mode, VA, KA, c, ier);
  return ier != 0 || PIL_ACTIVER(KA, c, ier);
}

void PIL_LIBERER(const Cadre& c) {
  int e = 0;
  if (c.sommet > 0) VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(c.sommet, c.KB, e);
}

bool PIL_REFUSER_SPECIALE(const Cadre& c, std::string_view calcul) {
  int rang = 0;
  if (!QRN_NOYAU_COMPATIBILITE::QOR_G6NL_EXISTE_SPECIAL(c.KB, c.WB, &rang)) return false;
  const auto& nums = PRS_MOD::PRS_LST_NUM_EXT_BAR;
  const std::int32_t numero = rang >= 1 && std::size_t(rang) <= nums.size() ? nums[std::size_t(rang - 1)] : rang;
  QORERR_MOD::QORERR_SIGNALER(PIL_MSG_BARRE_SPECIALE, numero, 0, calcul);
  return true;
}

bool PIL_REFUSER_GRILLE(int numero, int param) {
  if (MDL_MODELE_MOD::MDL_TYPE_PB != QOR_TYPE_PB::PB_GRILLE) return false;
  QORERR_MOD::QORERR_SIGNALER(numero, param, 0);
  return true;
}

bool LOC_OK_DECOLL(VUES::VueK KA) { return QOR_TGA_MOD::TGA_APPUI_DECOLLABLE(KA); }

void PIL_SIGNALER_DEUX_SENS(VUES::VueK KA, const Cadre& c, bool appuis) {
  std::vector<std::int32_t> supports, barres;
  if (appuis && QOR_TGA_MOD::TGA_OK_DCOL())
    for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_APPUI; ++i)
      if (PRS_MOD::PRS_EST_ACTIF_APPUI(i) && KA(QOR_TGA_MOD::TGA_L0DCOL() + i) != 0)
        supports.push_back(PRS_MOD::PRS_NUM_EXT_APPUI(i));
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    int e = 0;
    if (PRS_MOD::PRS_EST_ACTIF_BAR(b) &&
        MAJ_CARA_SECANTE_MOD::MAJ_BARRE_A_SEUIL(MDL_MODELE_MOD::MDL_TYPE_PB, b, c.WB, c.KB, e) && e == 0)
      barres.push_back(PRS_MOD::PRS_NUM_EXT_BAR(b));
  }
  if (supports.empty() && barres.empty()) return;
  std::string t;
  if (!supports.empty()) t = "appuis " + QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(supports) + " (SOULEVEMENT)";
  if (!barres.empty())
    t += std::string(t.empty() ? "" : " et ") + "barres " + QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(barres) +
         " (SEUILS de fondation)";
  const std::string pourquoi =
      supports.empty() ? "les seuils n'agissent que dans EXECUTER ... FONDATION"
      : barres.empty() ? "le decollement n'agit que dans les calculs statiques"
                       : "le decollement n'agit que dans les calculs statiques, les seuils que dans EXECUTER ... FONDATION";
  QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, D1_MSG_DEUX_SENS, 0,
                              t + " : raideur gardee dans les deux sens, le calcul dynamique est lineaire ; " + pourquoi);
}

void PIL_MESSAGE_ECHEC(int numero, std::int32_t param, int code) {
  if (code == PIL_DEJA_SIGNALE) return;  // its message said why
  if (QORERR_MOD::QORERR_A_TEXTE(numero, param, code)) {
    QORERR_MOD::QORERR_SIGNALER(numero, param, code);
    return;
  }
  QORERR_MOD::QORERR_SIGNALER(PIL_MSG_ECHEC, param, code, "code : " + std::to_string(code));
}

std::vector<std::int32_t> PIL_BOUCLE_CAS(std::span<const std::int32_t> cas, bool phasage, int msg_absent,
                                         const std::function<void(std::int32_t)>& annoncer,
                                         const std::function<void(std::int32_t, int&)>& executer, int& code) {
  code = 0;
  std::vector<std::int32_t> calcules;
  for (const std::int32_t numero : cas) {
    if (PIL_INTERROMPRE(numero)) {
      code = PIL_DEJA_SIGNALE;
      break;
    }
    annoncer(numero);
    bool existe = false;
    int e = 0;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_EXISTENCE_NUM_BD(phasage, numero, existe, e);
    if (e != 0) {
      code = CODE_BD;
      break;
    }
    if (!existe) {
      PIL_MESSAGE_ECHEC(msg_absent, numero, phasage ? CODE_PHASAGE_ABSENT : CODE_CHARGEMENT_ABSENT);
      continue;
    }
    executer(numero, code);
    if (code != 0) break;
    calcules.push_back(numero);
  }
  return calcules;
}

void PIL_RAPPORT_MEMOIRE(const Cadre& c) {
  if (QOR_AFFICHAGE_MOD::NIVEAU_AFFICHAGE != AFFICHAGE_MEMOIRE) return;
  std::int32_t taille = 0, sommet = 0, max_atteint = 0, valeur = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, max_atteint, valeur, c.KB, e);
  constexpr std::int32_t MIO = 1024 * 1024;
  PIL_ECRIRE_FICHIER("        - Memoire  totale  : " + std::to_string(taille / MIO) + "  -");
  PIL_ECRIRE_FICHIER("        - Memoire utilisee : " + std::to_string(max_atteint / MIO) + "  -");
}

bool PIL_INTERROMPRE(std::int32_t numero) {
  if (!QOR_INTERRUPTION_MOD::INTERRUPTION_DEMANDEE()) return false;
  QORERR_MOD::QORERR_SIGNALER(PIL_MSG_ECHEC, numero, 0,
                              "par Ctrl-C avant ce cas, les cas deja calcules restent enregistres");
  return true;
}

void PIL_FERMER_UNITE_80() { UNITES_MOD::FERMER(QOR_SAV_COMMONS_MOD::SAV_UNITES[2], true); }

int PIL_STATUT_FIN() { return QOR_SAV_COMMONS_MOD::QOR_SAV_VARIANTE_EXEC == 2 ? PILOTE_FIN : PILOTE_OK; }

// ---- the load-case drivers ---------------------------------------------------------------

std::string PIL_I(std::int32_t n, int w) {
  std::string s = std::to_string(n);
  return s.size() >= std::size_t(w) ? s : std::string(std::size_t(w) - s.size(), ' ') + s;
}

std::vector<std::int32_t> PIL_DEBUT_CAS(bool phasage, VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste,
                                        Cadre& c, int& code) {
  int e = 0;
  code = CODE_MEMOIRE;
  if (!PIL_CADRE(VA, KA, c)) return {};
  PIL_INITIALISER_PILE(KA, c, e);
  if (e != 0) return {};
  PIL_LIRE_STRUCTURE(10, VA, KA, c, code);
  if (code != 0) return {};
  return PIL_LISTE_CAS(phasage, VA, KA, zone_liste, code);
}

std::vector<std::int32_t> PIL_LISTE_EXPLICITE(VUES::VueV VA, std::string_view quoi) {
  const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  std::vector<std::int32_t> liste;
  for (std::int32_t i = 0; i < e.nb_liste; ++i) {
    std::int32_t n = 0;
    if (DEC_MOD::DEC_ENTIER(VA(e.origine_liste + i), n, quoi)) liste.push_back(n);
  }
  return liste;
}

std::vector<std::int32_t> PIL_LISTE_CAS(bool phasage, VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste,
                                        int& code) {
  const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  const std::int32_t capacite = e.capacite_liste;
  std::vector<std::int32_t> cas;
  code = 0;
  if (e.nb_liste > 0) {
    cas = PIL_LISTE_EXPLICITE(VA, "cas");
  } else {
    std::int32_t nb = 0;
    // Room for the whole capacity, of which the first nb are written and
    // read: left uninitialised, its untouched pages are never made.
    const std::size_t place = std::size_t(std::max(capacite, 0));
    const auto lus = std::make_unique_for_overwrite<std::int32_t[]>(place);
    int ier = 0;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_RECHERCHE_LST_EN_BD(phasage, capacite, nb, std::span(lus.get(), place), ier);
    if (ier != 0) {
      code = CODE_BD;
      return {};
    }
    if (nb > capacite) {
      code = CODE_LISTE_EXTERNE;
      return {};
    }
    cas.assign(lus.get(), lus.get() + std::max(nb, 0));
  }
  if (zone_liste >= 1)
    KA.copier_depuis(zone_liste, std::int64_t(std::min<std::size_t>(cas.size(), std::size_t(capacite))), cas.data());
  return cas;
}

}  // namespace QOR_PILOTES_MOD
