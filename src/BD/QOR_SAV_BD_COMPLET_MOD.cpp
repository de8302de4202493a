// The complete decoding state in the database ("+j").
#include "BD/QOR_SAV_BD_COMPLET_MOD.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_SAV_BD_COMPLET_MOD {

namespace {
// The Eurocode coefficients' transfer, installed by their owner.
std::function<void(int, int&)>& LOC_COEF_LM() {
  static std::function<void(int, int&)> t;
  return t;
}
}  // namespace

namespace {

namespace C = QOR_SAV_COMMONS_MOD;
constexpr int SLOT_J = 1;

bool CPL_BD(int iv, int& ier) { return BD_NUM_MOD::BD_VERIFIER(iv, ier, C::SAV_ECHEC_BD); }

// The kernel's arrays: the block from the computation origins.
bool CPL_NOYAU(VUES::VueV VA, VUES::VueK KA, VUES::VueV& WB, VUES::VueK& KB) {
  const auto& o = C::QOR_ORIGINES_CALCUL;
  if (o.reel_noyau < 1 || o.entier_noyau < 1 || o.reel_noyau > VA.taille() || o.entier_noyau > KA.taille())
    return false;
  WB = VA.depuis(o.reel_noyau);
  KB = KA.depuis(o.entier_noyau);
  return true;
}

// Sub-entity 1 in the given direction.
bool CPL_COMMONS(int sens, int& ier) {
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(SLOT_J, 1, sens == 0 ? 4 : 3, iv);
  if (!CPL_BD(iv, ier)) return false;
  VLD_MODULE::GardeSousEntite gs;
  C::QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(sens, iv);
  if (!CPL_BD(iv, ier)) return false;
  gs.valider(iv);
  return CPL_BD(iv, ier);
}

// Sub-entities 4 and on: the rows added to the module data since its first
// layout (QOR_SAV_COMMONS_MOD), each in its own. A state saved before a row
// lacks its sub-entity: the row's owner takes its fresh state.
bool CPL_RANGEE_AJOUTEE(int numero, int sens, int& ier) {
  const int se = C::SAV_SOUS_ENTITE_RANGEE(numero);
  int iv = 0;
  if (sens == 1) {
    bool existe = false;
    VLD_EXISTENCE_S_ENTITE(SLOT_J, se, existe, iv);
    if (!CPL_BD(iv, ier)) return false;
    if (!existe) {
      C::QOR_SAV_RANGEE_AJOUTEE_ABSENTE(numero);
      return true;
    }
  }
  VLD_OUVERTURE_S_ENTITE(SLOT_J, se, sens == 0 ? 4 : 3, iv);
  if (!CPL_BD(iv, ier)) return false;
  VLD_MODULE::GardeSousEntite gs;
  C::QOR_SAV_ECRILECT_RANGEE_AJOUTEE(numero, sens, iv);
  if (!CPL_BD(iv, ier)) return false;
  gs.valider(iv);
  return CPL_BD(iv, ier);
}

bool CPL_RANGEES_AJOUTEES(int sens, int& ier) {
  for (int n = C::PREMIERE_RANGEE_AJOUTEE; n <= C::DERNIERE_RANGEE_AJOUTEE; ++n)
    if (!CPL_RANGEE_AJOUTEE(n, sens, ier)) return false;
  return true;
}

// Sub-entity 2 written: the used part of the block and CAR.
bool CPL_ECRIRE_BLOC(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  std::int32_t taille = 0, T = 0, haut = 0, util = 0;
  int st = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, T, haut, util, KA, st);
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(SLOT_J, 2, 4, iv);
  if (!CPL_BD(iv, ier)) return false;
  VLD_MODULE::GardeSousEntite gs;
  std::int32_t nc = CAR.sommet;
  if (!BD_NUM_MOD::BD_TRANSFERER(T, ier, C::SAV_ECHEC_BD)) return false;
  VLD_MODULE::GEN_TRANSFERT_REELD_TAB(VA, 1, T / 8 + 1, iv);
  if (!CPL_BD(iv, ier)) return false;
  if (!BD_NUM_MOD::BD_TRANSFERER(nc, ier, C::SAV_ECHEC_BD)) return false;
  if (nc > 0 && !BD_NUM_MOD::BD_TRANSFERER(VLD_MODULE::Tableau1<char>(CAR.donnees(1, nc), nc), ier, C::SAV_ECHEC_BD))
    return false;
  // The reader's work files are closed; they stay on disk.
  UNITES_MOD::FERMER(C::SAV_UNITE_TOLMBCL);
  UNITES_MOD::FERMER(C::SAV_UNITE_TOLMLST);
  gs.valider(iv);
  return CPL_BD(iv, ier);
}

// The computation origins of the saved state are where the kernel zone
// began in the block of the run that saved it: a share of that block. The
// kernel zone is built again from the base on reading, so the origins in
// force in this block (`ici`) are kept, the restored reader zone ending
// where this block's kernel zone begins: a project opens the same whatever
// the size of the block it was saved with. False when the restored memory
// (top T) reaches past this block's kernel origin: the block is too small
// for the project. Origins that are no share of this block (none set yet)
// leave the saved ones, checked like the rest.
bool CPL_REBASER_ORIGINES(const C::OriginesCalcul& ici, std::int32_t T, std::int32_t Z, VUES::VueK KA) {
  auto& o = C::QOR_ORIGINES_CALCUL;
  const std::int64_t octet = ici.octet_noyau;
  const bool partage = octet >= 1 && (octet - 1) % 8 == 0 && octet + 2 * VAKA_MOD::VAKA_TAILLE_ENTETE <= Z &&
                       ici.entier_noyau == (octet - 1) / 4 + 1 && ici.reel_noyau == (octet - 1) / 8 + 1;
  if (!partage || octet == o.octet_noyau) return true;
  if (octet - 1 < T) return false;
  // A computation stack that began at the kernel zone follows it; one that
  // began lower lies in the restored memory and stays.
  const std::int32_t reel = o.reel == o.reel_noyau ? ici.reel_noyau : o.reel;
  o = {reel, ici.reel_noyau, ici.entier_noyau, ici.octet_noyau};
  if (KA(6) > 0) KA(6) = std::int32_t(octet - 1);
  return true;
}

// Sub-entity 2 read back; the kernel zone is set up afresh above the block.
// Every size and position read is checked before anything is filled from
// it: the top of the saved memory and the count of characters against the
// block and CAR, the restored memory's header, then the module data read
// with sub-entity 1 against what came back (SAV_ETAT_INCOHERENCE).
bool CPL_LIRE_BLOC(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, const C::OriginesCalcul* ici, int& ier) {
  using BD_NUM_MOD::BD_HORS_BORNES;
  using BD_NUM_MOD::BD_REFUSER;
  std::int32_t Z = 0, top = 0, haut = 0, util = 0;
  int st = 0;
  VAKA_MOD::VAKA_INFORMATIONS(Z, top, haut, util, KA, st);
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(SLOT_J, 2, 3, iv);
  if (!CPL_BD(iv, ier)) return false;
  VLD_MODULE::GardeSousEntite gs;
  std::int32_t T = 0, nc = 0;
  if (!BD_NUM_MOD::BD_TRANSFERER(T, ier, C::SAV_ECHEC_BD)) return false;
  if (T < VAKA_MOD::VAKA_TAILLE_ENTETE) return BD_REFUSER(ier, BD_HORS_BORNES("sommet de la memoire", T, "en-tete"));
  if (st != 0 || T >= Z || std::int64_t(T) / 8 + 1 > VA.taille()) {
    ier = C::SAV_BLOC_INSUFFISANT;
    return false;
  }
  VLD_MODULE::GEN_TRANSFERT_REELD_TAB(VA, 1, T / 8 + 1, iv);
  if (!CPL_BD(iv, ier)) return false;
  if (!BD_NUM_MOD::BD_TRANSFERER(nc, ier, C::SAV_ECHEC_BD)) return false;
  if (nc < 0) return BD_REFUSER(ier, BD_HORS_BORNES("nombre de caracteres", nc, "negatif"));
  if (nc > CAR.taille()) {
    ier = C::SAV_FICHIERS_CAR;
    return false;
  }
  if (nc > 0 && !BD_NUM_MOD::BD_TRANSFERER(VLD_MODULE::Tableau1<char>(CAR.donnees(1, nc), nc), ier, C::SAV_ECHEC_BD))
    return false;
  CAR.sommet = nc;
  CAR.max_atteint = std::max(CAR.max_atteint, nc);
  // The restored memory: a stack whose top is T, ending before the kernel
  // zone; it is this block's size now (the project may come from a run with
  // another memory size).
  std::int32_t taille = 0, sommet = 0, haut_lu = 0, util_lu = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut_lu, util_lu, KA, st);
  if (ici && st == 0 && sommet == T && KA(6) >= 0 && !CPL_REBASER_ORIGINES(*ici, T, Z, KA)) {
    ier = C::SAV_BLOC_INSUFFISANT;
    return false;
  }
  const std::int32_t limite = KA(6);
  const auto& o = C::QOR_ORIGINES_CALCUL;
  if (st != 0 || sommet != T || limite < 0 || (limite > 0 && (limite < T || limite >= o.octet_noyau)))
    return BD_REFUSER(ier, "en-tete de la memoire restauree (sommet " + std::to_string(sommet) + ", limite " +
                               std::to_string(limite) + ")");
  const std::string incoherence = C::SAV_ETAT_INCOHERENCE(Z, T, nc);
  if (!incoherence.empty()) return BD_REFUSER(ier, incoherence);
  KA(1) = Z;
  VAKA_MOD::VAKA_INITIALISER(Z - o.octet_noyau + 1, util, KA.depuis(o.entier_noyau), st);
  // The reader's work files, on their saved units with their record lengths.
  const std::pair<std::int32_t, std::int32_t> fichiers[] = {{C::SAV_UNITE_TOLMBCL, C::SAV_LGREC_TOLMBCL},
                                                            {C::SAV_UNITE_TOLMLST, C::SAV_LGREC_TOLMLST}};
  const char* noms[] = {"tolmbcl", "tolmlst"};
  for (int i = 0; i < 2; ++i) {
    if (fichiers[i].second < 1) continue;
    QOR_OUVRIR_FICH_TMPNONFORMATEACCESDIRECT(fichiers[i].first, 1, fichiers[i].second, 7, noms[i], st);
    if (st != 0) {
      ier = C::SAV_FICHIERS_CAR;
      return false;
    }
  }
  gs.valider(iv);
  return CPL_BD(iv, ier);
}

// Sub-entity 3: the fingerprint of every word written from the start of
// sub-entity 1 to the end of the structure "+k" (VLD_EMPREINTE_*): a mark,
// the number of words and the print (two words each, low word first). Mark 0:
// no print (a save without the structure); 1: the print, written by the
// version before the project files were sealed; 2: the print, written by
// this version. A state without sub-entity 3 was saved before the prints:
// nothing to compare.
bool CPL_EMPREINTE(int sens, bool avec_structure, int& ier) {
  std::uint64_t h = 0;
  std::int64_t n = 0;
  VLD_EMPREINTE_ARRETER(h, n);
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(SLOT_J, 3, sens == 0 ? 4 : 3, iv);
  if (sens == 1 && BD_NUM_MOD::BD_ECHEC(iv)) return VLD_EXT_CODE_ERREUR() == 1 || CPL_BD(iv, ier);
  if (!CPL_BD(iv, ier)) return false;
  VLD_MODULE::GardeSousEntite gs;
  std::array<std::int32_t, 5> v{avec_structure ? MARQUE_EMPREINTE_SCELLEE : 0, std::int32_t(std::uint64_t(n) & 0xffffffffu),
                                std::int32_t(std::uint64_t(n) >> 32), std::int32_t(h & 0xffffffffu),
                                std::int32_t(h >> 32)};
  const auto calcule = v;
  if (!BD_NUM_MOD::BD_TRANSFERER(VLD_MODULE::Tableau1<std::int32_t>(v.data(), 5), ier, C::SAV_ECHEC_BD)) return false;
  gs.valider(iv);
  if (!CPL_BD(iv, ier)) return false;
  if (sens == 1) SAV_MARQUE_LUE = v[0];
  const bool marque = v[0] == MARQUE_EMPREINTE || v[0] == MARQUE_EMPREINTE_SCELLEE;
  if (sens == 1 && marque && (v[1] != calcule[1] || v[2] != calcule[2] || v[3] != calcule[3] || v[4] != calcule[4]))
    return BD_NUM_MOD::BD_REFUSER(ier, "contenu altere (somme de controle differente)");
  return true;
}

}  // namespace

void QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(int mode, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueV VA2,
                                         VUES::VueK KA, int& ier, bool origines_du_bloc) {
  ier = C::SAV_OK;
  if (mode == -2) mode = -1;
  const bool ecriture = mode <= 0;
  if (ecriture) {
    C::SAV_NOMS_VERS_CAR(CAR, ier);
    if (ier != 0) return;
    // The titles of the listing go with CAR, and so do the texts of the
    // owners above whose rows point into it.
    int st = 0;
    GST_GESTION_EDITION::GST_TITRES_VERS_CAR(CAR, st);
    if (st != 0) {
      ier = C::SAV_FICHIERS_CAR;
      return;
    }
    C::QOR_SAV_TEXTES_VERS_CAR(CAR, ier);
    if (ier != 0) return;
  }
  // The base number and the connection level come back with the module data;
  // a restore that fails keeps this run's, so that the work can be restored
  // from another base.
  struct GardeBase {
    bool lecture;
    std::int32_t base = BD_NUM_MOD::BD_NUM_BASE, niveau = BD_NUM_MOD::BD_NIVEAU_CONNEXION;
    int& ier;
    ~GardeBase() {
      if (lecture && ier != 0) BD_NUM_MOD::BD_NUM_BASE = base, BD_NUM_MOD::BD_NIVEAU_CONNEXION = niveau;
    }
  } garde_base{.lecture = !ecriture, .ier = ier};
  if (!ecriture) SAV_MARQUE_LUE = SANS_EMPREINTE;
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(BD_NUM_MOD::BD_NUM_BASE, SLOT_J, "+j", iv);
  if (!CPL_BD(iv, ier)) return;
  {
    VLD_MODULE::GardeConnexion gc(SLOT_J);
    struct GardeEmpreinte {
      ~GardeEmpreinte() {
        std::uint64_t h = 0;
        std::int64_t n = 0;
        VLD_EMPREINTE_ARRETER(h, n);
      }
    } ge;
    VLD_EMPREINTE_DEMARRER();
    // A read that fails leaves this block's origins, for the work restored
    // after it.
    struct GardeOrigines {
      bool lecture;
      const C::OriginesCalcul ici = C::QOR_ORIGINES_CALCUL;
      int& ier;
      ~GardeOrigines() {
        if (lecture && ier != 0) C::QOR_ORIGINES_CALCUL = ici;
      }
    } garde_origines{.lecture = !ecriture, .ier = ier};
    const C::OriginesCalcul* ici = origines_du_bloc ? &garde_origines.ici : nullptr;
    if (!CPL_COMMONS(ecriture ? 0 : 1, ier)) return;
    if (!CPL_RANGEES_AJOUTEES(ecriture ? 0 : 1, ier)) return;
    if (ecriture ? !CPL_ECRIRE_BLOC(CAR, VA, KA, ier) : !CPL_LIRE_BLOC(CAR, VA, KA, ici, ier)) return;
    if (mode != 0) {
      // The origins are those just restored when reading.
      VUES::VueV WB;
      VUES::VueK KB;
      if (!CPL_NOYAU(VA, KA, WB, KB)) {
        ier = C::SAV_BLOC_INSUFFISANT;
        return;
      }
      BD_ECRIRE_LIRE_STR_BD_MOD::QOR_ECRIRELIRE_STRUCTURE_BD(ecriture ? 0 : 1, VA, KA, WB, KB, ier);
      if (ier != 0) return;
    }
    if (!CPL_EMPREINTE(ecriture ? 0 : 1, mode != 0, ier)) return;
    // The titles come from the characters checked with the rest.
    if (!ecriture) {
      GST_GESTION_EDITION::GST_TITRES_DEPUIS_CAR(CAR);
      C::QOR_SAV_TEXTES_DEPUIS_CAR(CAR);
    }
    gc.fermer(iv);
    if (!CPL_BD(iv, ier)) return;
  }
  if (LOC_COEF_LM()) LOC_COEF_LM()(ecriture ? 0 : 1, ier);
}

void QOR_SAV_INSTALLER_COEF_LM(std::function<void(int sens, int& ier)> t) { LOC_COEF_LM() = std::move(t); }

}  // namespace QOR_SAV_BD_COMPLET_MOD
