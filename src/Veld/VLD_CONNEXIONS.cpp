// User layer of the engine: named connections on the 15 slots, sub-entities
// in the four access modes, state enquiries, and the entity queries and
// massive erasure that look at the keys without opening a sub-entity.
//
// Each primitive records its arguments in the error context, clears the last
// local code, runs its checks in order and records the first failure's code
// with its primitive number (status -1).
#include <algorithm>
#include <cstring>
#include <vector>

#include "Veld/VELD.hpp"
#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

using namespace VLD_COM_MOD;
using VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC;
using VLD_PARAMETRES_MOD::VLD_PAR_MAX_CLES;
using VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE;

namespace {

// Records a text argument in the error context: its first min(lg, lg_max)
// characters padded with blanks; a length below 1 leaves the field alone.
void VK_CONTEXTE_TEXTE(Nom& champ, std::string_view texte, int lg, int lg_max = VLD_LG_NOM) {
  if (lg > 0) champ = VK_NOM_COMPLETE(texte, std::min(lg, lg_max));
}

bool VK_CONNEXION_VALIDE(int connexion) { return connexion >= 1 && connexion <= VLD_NB_CONNEXIONS; }

// CLE1 after CLE2 over their common length, as unsigned bytes.
bool VK_CLE1_APRES_CLE2(std::string_view cle1, int lg1, std::string_view cle2, int lg2) {
  const Nom a = VK_NOM_COMPLETE(cle1, lg1), b = VK_NOM_COMPLETE(cle2, lg2);
  return std::memcmp(a.data(), b.data(), std::size_t(std::min(lg1, lg2))) > 0;
}

// Start of the two primitives over a name range (massive erasure, entity
// listing): records the context, then checks the base and the two names in
// order (codes 6 to 2). False, with the code recorded, on the first failure.
bool VK_DEBUT_PLAGE_NOMS(int primitive, int nbase, std::string_view cle1, int lg1,
                         std::string_view cle2, int lg2, int& ier) {
  VK_DEBUT_PRIMITIVE("VK_DEBUT_PLAGE_NOMS");
  ContexteErreur& c = VLD_CONTEXTE;
  c.base = nbase;
  c.lg_cle1 = lg1;
  c.lg_cle2 = lg2;
  VK_CONTEXTE_TEXTE(c.cle1, cle1, lg1);
  VK_CONTEXTE_TEXTE(c.cle2, cle2, lg2);
  int code = 0;
  if (nbase != 1)
    code = 6;
  else if (VLD902_ETATBD == BASE_FERMEE)
    code = 5;
  else if (lg1 < 1 || lg1 > VLD_LG_NOM)
    code = 4;
  else if (lg2 < 1 || lg2 > VLD_LG_NOM)
    code = 3;
  else if (VK_CLE1_APRES_CLE2(cle1, lg1, cle2, lg2))
    code = 2;
  if (code == 0) return true;
  ier = -1;
  VK_INIT_CODE_ERREUR(primitive, code);
  return false;
}

// Range search that tolerates an empty directory (count 0).
void VK_FOURCHETTE(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2, std::int32_t s2,
                   std::int32_t b2, std::int32_t m, std::int32_t& nb, std::int32_t& premier,
                   std::int32_t& dernier) {
  nb = 0;
  if (VLD902_NB_ENREGIST_DATA_ACTIF > 0)
    VK_RECHERCHE_FOURCHETTE(1, e1, s1, b1, e2, s2, b2, m, nb, premier, dernier);
}

// Closes the open sub-entity of a writing mode without keeping what this
// opening wrote: mode 1 erases its blocks, mode 4 the whole sub-entity once
// one of its blocks has been rewritten (its old version is no longer whole).
void VK_ABANDONNER() {
  const Nom& nom = VLD909_ENTITE[VLD_SE_CONNEXION];
  const int nbase = VLD904_NUMBAS[VLD_SE_CONNEXION];
  const std::int32_t num = VLD_SE_NUMERO;
  int ign = 0;
  if (VLD_SE_ACCES == ACCES_ECRITURE && VLD_SE_BLOCS_ECRITS > 0)
    VK_EFFACEMENT(nbase, nom, num, 1, nom, num, VLD_SE_BLOCS_ECRITS, ign);
  else if (VLD_SE_ACCES == ACCES_MISE_A_JOUR && VLD_SE_BLOC_TENTE)
    VK_EFFACEMENT(nbase, nom, num, 1, nom, num, VLD_PAR_MAX_BLOC, ign);
  VLD_SE_ACCES = ACCES_AUCUN;
  VLD_SE_ECHEC = false;
  VLD_SE_BLOC_TENTE = false;
}

}  // namespace

// ---- connections ----------------------------------------------------------------------------------

void VLD_OUVERTURE_CONNEXION(int nbase, int connexion, std::string_view nom, int lg, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_OUVERTURE_CONNEXION");
  VLD_CONTEXTE.base = nbase;
  VLD_CONTEXTE.connexion = connexion;
  VLD_CONTEXTE.lg_clef = lg;
  VK_CONTEXTE_TEXTE(VLD_CONTEXTE.clef, nom, lg);
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_OUVERTURE_CONNEXION, code);
  };
  if (nbase != 1) return echec(6);
  if (VLD902_ETATBD == BASE_FERMEE) return echec(5);
  if (!VK_CONNEXION_VALIDE(connexion)) return echec(4);
  if (VLD904_CONACT[connexion] == 1) return echec(3);
  if (lg < 1 || lg > VLD_LG_NOM) return echec(2);
  const Nom complet = VK_NOM_COMPLETE(nom, lg);
  for (int j = 1; j <= VLD_NB_CONNEXIONS; ++j)
    if (VLD904_CONACT[j] == 1 && VLD904_NUMBAS[j] == nbase && VLD909_ENTITE[j] == complet)
      return echec(1);
  ier = 0;
  VLD909_ENTITE[connexion] = complet;
  VLD904_CONACT[connexion] = 1;
  VLD904_NUMBAS[connexion] = nbase;
  VLD904_INDEXR[connexion] = 0;
  VLD904_INDEXW[connexion] = 0;
  VLD902_ETATBD = BASE_CONNECTEE;
}

void VLD_FERMETURE_CONNEXION(int connexion, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_FERMETURE_CONNEXION");
  VLD_CONTEXTE.connexion = connexion;
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_FERMETURE_CONNEXION, code);
  };
  if (VLD_SE_ACCES > ACCES_AUCUN) return echec(3);
  if (!VK_CONNEXION_VALIDE(connexion)) return echec(2);
  if (VLD904_CONACT[connexion] != 1) return echec(1);
  ier = 0;
  VLD904_CONACT[connexion] = 0;
  const int nbase = VLD904_NUMBAS[connexion];
  for (int j = 1; j <= VLD_NB_CONNEXIONS; ++j)
    if (VLD904_CONACT[j] == 1 && VLD904_NUMBAS[j] == nbase) return;
  // Back to "open": only a base that is still open (a saved base stays closed).
  if (VLD902_ETATBD == BASE_CONNECTEE) VLD902_ETATBD = BASE_OUVERTE;
}

// ---- sub-entities ------------------------------------------------------------------------------------

void VLD_OUVERTURE_S_ENTITE(int connexion, int numero, int acces, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_OUVERTURE_S_ENTITE");
  VLD_CONTEXTE.connexion = connexion;
  VLD_CONTEXTE.s_entite = numero;
  VLD_CONTEXTE.code_acces = acces;
  if (acces != ACCES_LECTURE) ++VLD_GENERATION;
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_OUVERTURE_S_ENTITE, code);
  };
  if (VLD_SE_ACCES > ACCES_AUCUN) return echec(6);
  if (!VK_CONNEXION_VALIDE(connexion)) return echec(5);
  if (VLD904_CONACT[connexion] != 1) return echec(4);
  if (numero < 1 || numero > VLD_PAR_MAX_S_ENTITE) return echec(3);
  if (acces < ACCES_ECRITURE || acces > ACCES_MISE_A_JOUR) return echec(2);
  ier = 0;
  ++VLD_SE_OUVERTURES;
  VLD_SE_CONNEXION = connexion;
  VLD_SE_NUMERO = numero;
  VLD_SE_ECHEC = false;
  VLD_SE_BLOC_TENTE = false;
  const Nom& nom = VLD909_ENTITE[connexion];
  int st = 0;
  switch (acces) {
    case ACCES_ECRITURE:
    case ACCES_MISE_A_JOUR:
      VLD_SE_BLOCS_ECRITS = 0;
      VLD_SE_POS_ECRITURE = 0;
      break;
    case ACCES_EFFACEMENT:
      VK_EFFACEMENT(VLD904_NUMBAS[connexion], nom, numero, 1, nom, numero, VLD_PAR_MAX_BLOC, st);
      if (st != 0) echec(1);  // the sub-entity still counts as open
      break;
    case ACCES_LECTURE:
      VK_LECTURE(nom, numero, 1, st);
      if (st != 0) return echec(1);  // nothing is opened
      VLD_SE_BLOC_COURANT = 1;
      VLD_SE_POS_LECTURE = 0;
      break;
  }
  VLD_SE_ACCES = acces;
}

namespace {

// The record buffer's words p + 1 .. W taken from stored block `bloc` of the
// open sub-entity (zeros when it has none); false when it cannot be read.
bool VK_COMPLETER_TAMPON(std::int32_t bloc, std::int32_t p) {
  const std::int32_t w = VLD902_NB_POS_1_ENREG;
  std::vector<std::int32_t> stocke(std::size_t(w), 0);
  int st = 0;
  VK_LECTURE(VLD909_ENTITE[VLD_SE_CONNEXION], VLD_SE_NUMERO, bloc, st, stocke.data());
  if (st != 0) {
    if (VLD_CAUSE != CAUSE_CLE_ABSENTE) return false;
    VK_CAUSE(CAUSE_AUCUNE);  // no such block: the words past the end are zeros
    std::fill(stocke.begin(), stocke.end(), 0);
  }
  std::copy(stocke.begin() + p, stocke.end(), VLD901_BUFFER.begin() + p + 1);
  return true;
}

void VK_FERMER_S_ENTITE(bool garder_suite, int& ier) {
  VK_DEBUT_PRIMITIVE("VK_FERMER_S_ENTITE");
  auto echec = [&](int code) {
    VK_ABANDONNER();
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_FERMETURE_S_ENTITE, code);
  };
  if (VLD_SE_ACCES == ACCES_AUCUN) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_FERMETURE_S_ENTITE, 3);
    return;
  }
  ier = 0;
  const std::int32_t acces = VLD_SE_ACCES;
  if (acces == ACCES_EFFACEMENT || acces == ACCES_LECTURE) {
    VLD_SE_ACCES = ACCES_AUCUN;
    return;
  }
  // A transfer that failed left values out: the record is not kept.
  if (VLD_SE_ECHEC) return echec(1);
  const Nom& nom = VLD909_ENTITE[VLD_SE_CONNEXION];
  const std::int32_t num = VLD_SE_NUMERO;
  garder_suite = garder_suite && acces == ACCES_MISE_A_JOUR;
  if (VLD_SE_POS_ECRITURE > 0) {
    const std::int32_t w = VLD902_NB_POS_1_ENREG;
    if (VLD_SE_BLOCS_ECRITS >= VLD_PAR_MAX_BLOC) return echec(2);
    if (!garder_suite)
      std::fill(VLD901_BUFFER.begin() + VLD_SE_POS_ECRITURE + 1, VLD901_BUFFER.begin() + w + 1, 0);
    else if (VLD_SE_POS_ECRITURE < w && !VK_COMPLETER_TAMPON(VLD_SE_BLOCS_ECRITS + 1, VLD_SE_POS_ECRITURE))
      return echec(1);
    int st = 0;
    VLD_SE_BLOC_TENTE = true;
    if (acces == ACCES_ECRITURE)
      VK_ECRITURE(nom, num, VLD_SE_BLOCS_ECRITS + 1, st);
    else
      VK_MISE_A_JOUR(nom, num, VLD_SE_BLOCS_ECRITS + 1, st);
    if (st != 0) return echec(1);
    VLD_SE_BLOCS_ECRITS += 1;
  }
  if (acces == ACCES_MISE_A_JOUR && !garder_suite && VLD_SE_BLOCS_ECRITS != VLD_PAR_MAX_BLOC) {
    // Blocks left over from a longer earlier version; none is not a failure.
    int ign = 0;
    VK_EFFACEMENT(VLD904_NUMBAS[VLD_SE_CONNEXION], nom, num, VLD_SE_BLOCS_ECRITS + 1, nom, num,
                  VLD_PAR_MAX_BLOC, ign);
  }
  VLD_SE_ACCES = ACCES_AUCUN;
}

}  // namespace

void VLD_FERMETURE_S_ENTITE(int& ier) { VK_FERMER_S_ENTITE(false, ier); }

void VLD_FERMETURE_S_ENTITE_PARTIELLE(int& ier) { VK_FERMER_S_ENTITE(true, ier); }

void VLD_ABANDON_S_ENTITE(int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_ABANDON_S_ENTITE");
  if (VLD_SE_ACCES == ACCES_AUCUN) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_ABANDON_S_ENTITE, 3);
    return;
  }
  ier = 0;
  VK_ABANDONNER();
}

// ---- state enquiries -------------------------------------------------------------------------------------

void VLD_ETAT_BASE(int nbase, std::int32_t& etat, std::array<std::int32_t, 10>& description,
                   int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_ETAT_BASE");
  VLD_CONTEXTE.base = nbase;
  if (nbase != 1) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_ETAT_BASE, 1);
    return;
  }
  ier = 0;
  etat = VLD902_ETATBD;
  if (etat > BASE_FERMEE)
    description = {VLD902_LGTITR,
                   VLD902_UNIT_INDEX,
                   VLD902_UNIT_DATA,
                   VLD902_NB_POS_1_ENREG,
                   VLD902_NBKEYS,
                   VLD902_NB_ENREGIST_DATA_ACTIF,
                   VLD902_NB_ENREGIST_DATA_EFFACE,
                   VLD902_NB_ENTREE_DICO,
                   VLD902_NB_ENTREE_ACTIVE_DICO,
                   VLD902_NB_ENTREE_EFFACEE_DICO};
}

void VLD_ETAT_CONNEXION(int connexion, std::int32_t& actif, std::int32_t& nbase, std::string& nom,
                        int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_ETAT_CONNEXION");
  VLD_CONTEXTE.connexion = connexion;
  if (!VK_CONNEXION_VALIDE(connexion)) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_ETAT_CONNEXION, 1);
    return;
  }
  ier = 0;
  actif = VLD904_CONACT[connexion];
  if (actif == 1) {
    nbase = VLD904_NUMBAS[connexion];
    nom.assign(VLD909_ENTITE[connexion].data(), VLD_LG_NOM);
  }
}

void VLD_ETAT_S_ENTITE(std::int32_t& acces, std::int32_t& nbase, std::int32_t& connexion,
                       std::int32_t& numero) {
  VLD_VERIFIER_FIL("VLD_ETAT_S_ENTITE");
  acces = VLD_SE_ACCES;
  if (acces >= ACCES_ECRITURE && acces <= ACCES_MISE_A_JOUR) {
    connexion = VLD_SE_CONNEXION;
    nbase = VLD904_NUMBAS[VLD_SE_CONNEXION];
    numero = VLD_SE_NUMERO;
  }
}

// ---- entity queries ------------------------------------------------------------------------------------------

void VLD_EFFACEMENT_MASSIF(int nbase, std::string_view cle1, int lg1, std::string_view cle2,
                           int lg2, int& ier) {
  if (!VK_DEBUT_PLAGE_NOMS(PRIM_EFFACEMENT_MASSIF, nbase, cle1, lg1, cle2, lg2, ier)) return;
  int st = 0;
  VK_EFFACEMENT(nbase, VK_NOM_COMPLETE(cle1, lg1), 1, 1, VK_NOM_TILDE(cle2, lg2),
                VLD_PAR_MAX_S_ENTITE, VLD_PAR_MAX_BLOC, st);
  ier = st == 0 ? 0 : -1;
  if (st != 0) VK_INIT_CODE_ERREUR(PRIM_EFFACEMENT_MASSIF, 1);
}

void VLD_EXISTENCE_ENTITE(int nbase, std::string_view nom, int lg, std::int32_t& existe, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_EXISTENCE_ENTITE");
  VLD_CONTEXTE.base = nbase;
  VLD_CONTEXTE.lg_clef = lg;
  VK_CONTEXTE_TEXTE(VLD_CONTEXTE.clef, nom, lg);
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_EXISTENCE_ENTITE, code);
  };
  if (nbase != 1) return echec(3);
  if (VLD902_ETATBD == BASE_FERMEE) return echec(2);
  if (lg < 1 || lg > VLD_LG_NOM) return echec(1);
  ier = 0;
  const Nom p = VK_NOM_COMPLETE(nom, lg);
  std::int32_t nb = 0, premier = 0, dernier = 0;
  VK_FOURCHETTE(p, 1, 1, p, VLD_PAR_MAX_S_ENTITE, VLD_PAR_MAX_BLOC, 1, nb, premier, dernier);
  existe = nb > 0 ? -1 : 0;
}

void VLD_EXISTENCE_S_ENTITE(int connexion, int numero, std::int32_t& existe, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_EXISTENCE_S_ENTITE");
  VLD_CONTEXTE.connexion = connexion;
  VLD_CONTEXTE.s_entite = numero;
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_EXISTENCE_S_ENTITE, code);
  };
  if (!VK_CONNEXION_VALIDE(connexion)) return echec(3);
  if (VLD904_CONACT[connexion] != 1) return echec(2);
  if (numero < 1 || numero > VLD_PAR_MAX_S_ENTITE) return echec(1);
  ier = 0;
  const Nom& e = VLD909_ENTITE[connexion];
  std::int32_t nb = 0, premier = 0, dernier = 0;
  VK_FOURCHETTE(e, numero, 1, e, numero, VLD_PAR_MAX_BLOC, 1, nb, premier, dernier);
  existe = nb > 0 ? -1 : 0;
}

void VLD_EXISTENCE_ENTITE(int nbase, std::string_view nom, int lg, bool& existe, int& ier) {
  std::int32_t e = 0;
  VLD_EXISTENCE_ENTITE(nbase, nom, lg, e, ier);
  if (ier == 0) existe = (e & 1) != 0;
}

void VLD_EXISTENCE_S_ENTITE(int connexion, int numero, bool& existe, int& ier) {
  std::int32_t e = 0;
  VLD_EXISTENCE_S_ENTITE(connexion, numero, e, ier);
  if (ier == 0) existe = (e & 1) != 0;
}

void VLD_LISTAGE_ENTITES(int nbase, std::string_view cle1, int lg1, std::string_view cle2,
                         int lg2, int L, std::int32_t& nb, std::span<std::string> liste,
                         int& ier) {
  VLD_CONTEXTE.lg_liste = L;
  if (!VK_DEBUT_PLAGE_NOMS(PRIM_LISTAGE_ENTITES, nbase, cle1, lg1, cle2, lg2, ier)) return;
  if (L < 0) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_LISTAGE_ENTITES, 1);
    return;
  }
  ier = 0;
  std::int32_t n = 0, premier = 0, dernier = 0;
  VK_FOURCHETTE(VK_NOM_COMPLETE(cle1, lg1), 1, 1, VK_NOM_TILDE(cle2, lg2), VLD_PAR_MAX_S_ENTITE,
                VLD_PAR_MAX_BLOC, VLD_PAR_MAX_CLES, n, premier, dernier);
  nb = 0;
  const std::size_t capacite = std::min<std::size_t>(std::size_t(L), liste.size());
  const Nom* precedent = nullptr;
  for (std::int32_t p = premier; n > 0 && p <= dernier; ++p) {
    const Nom& nom = VLD908_DICTIO[VLD903_VNEDIC[VLD903_VPOINT[p]]];
    if (precedent && *precedent == nom) continue;
    precedent = &nom;
    if (std::size_t(nb) < capacite) liste[std::size_t(nb)].assign(nom.data(), VLD_LG_NOM);
    ++nb;
  }
}

void VLD_LISTAGE_S_ENTITES(int connexion, int numero1, int numero2, int L, std::int32_t& nb,
                           std::span<std::int32_t> liste, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_LISTAGE_S_ENTITES");
  ContexteErreur& c = VLD_CONTEXTE;
  c.connexion = connexion;
  c.s_entite_1 = numero1;
  c.s_entite_2 = numero2;
  c.lg_liste = L;
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_LISTAGE_S_ENTITES, code);
  };
  if (!VK_CONNEXION_VALIDE(connexion)) return echec(6);
  if (VLD904_CONACT[connexion] != 1) return echec(5);
  if (numero1 < 1 || numero1 > VLD_PAR_MAX_S_ENTITE) return echec(4);
  if (numero2 < 1 || numero2 > VLD_PAR_MAX_S_ENTITE) return echec(3);
  if (numero2 < numero1) return echec(2);
  if (L < 0) return echec(1);
  ier = 0;
  const Nom& e = VLD909_ENTITE[connexion];
  std::int32_t n = 0, premier = 0, dernier = 0;
  VK_FOURCHETTE(e, numero1, 1, e, numero2, VLD_PAR_MAX_BLOC, VLD_PAR_MAX_CLES, n, premier, dernier);
  nb = 0;
  const std::size_t capacite = std::min<std::size_t>(std::size_t(L), liste.size());
  std::int32_t precedent = 0;  // sub-entity numbers start at 1
  for (std::int32_t p = premier; n > 0 && p <= dernier; ++p) {
    const std::int32_t s = VLD903_VNSENT[VLD903_VPOINT[p]];
    if (s == precedent) continue;
    precedent = s;
    if (std::size_t(nb) < capacite) liste[std::size_t(nb)] = s;
    ++nb;
  }
}

void VLD_RECHERCHE_ENTITE(int nbase, std::string_view nom, int lg, int relation,
                          std::string& trouve, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_RECHERCHE_ENTITE");
  VLD_CONTEXTE.base = nbase;
  VLD_CONTEXTE.lg_clef = lg;
  VLD_CONTEXTE.code_relation = relation;
  VK_CONTEXTE_TEXTE(VLD_CONTEXTE.clef, nom, lg, 16);
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_RECHERCHE_ENTITE, code);
  };
  if (nbase != 1) return echec(5);
  if (VLD902_ETATBD == BASE_FERMEE) return echec(4);
  if (lg < 1 || lg > VLD_LG_NOM) return echec(3);
  if (relation < 1 || relation > 3) return echec(2);
  if (VLD902_NB_ENREGIST_DATA_ACTIF == 0) return echec(1);
  const Nom p = VK_NOM_COMPLETE(nom, lg);
  Nom t;
  t.fill('~');  // CLEMAX
  std::int32_t nb = 0, premier = 0, dernier = 0;
  const std::int32_t ms = VLD_PAR_MAX_S_ENTITE, mb = VLD_PAR_MAX_BLOC;
  switch (relation) {
    case 1: VK_FOURCHETTE(p, 1, 1, p, ms, mb, 1, nb, premier, dernier); break;
    case 2: VK_FOURCHETTE(p, 1, 1, t, ms, mb, 1, nb, premier, dernier); break;
    default: VK_FOURCHETTE(p, ms, mb + 1, t, ms, mb + 1, 1, nb, premier, dernier); break;
  }
  if (nb == 0) return echec(1);
  ier = 0;
  trouve.assign(VLD908_DICTIO[VLD903_VNEDIC[VLD903_VPOINT[premier]]].data(), VLD_LG_NOM);
}

void VLD_RECHERCHE_S_ENTITE(int connexion, int numero, int relation, std::int32_t& trouve,
                            int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_RECHERCHE_S_ENTITE");
  VLD_CONTEXTE.connexion = connexion;
  VLD_CONTEXTE.s_entite = numero;
  VLD_CONTEXTE.code_relation = relation;
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_RECHERCHE_S_ENTITE, code);
  };
  if (!VK_CONNEXION_VALIDE(connexion)) return echec(5);
  if (VLD904_CONACT[connexion] != 1) return echec(4);
  if (numero < 1 || numero > VLD_PAR_MAX_S_ENTITE) return echec(3);
  if (relation < 1 || relation > 3) return echec(2);
  if (VLD902_NB_ENREGIST_DATA_ACTIF == 0) return echec(1);
  const Nom& e = VLD909_ENTITE[connexion];
  std::int32_t nb = 0, premier = 0, dernier = 0;
  const std::int32_t ms = VLD_PAR_MAX_S_ENTITE, mb = VLD_PAR_MAX_BLOC;
  switch (relation) {
    case 1: VK_FOURCHETTE(e, numero, 1, e, numero, mb, 1, nb, premier, dernier); break;
    case 2: VK_FOURCHETTE(e, numero, 1, e, ms, mb, 1, nb, premier, dernier); break;
    default: VK_FOURCHETTE(e, numero + 1, 1, e, ms + 1, mb, 1, nb, premier, dernier); break;
  }
  if (nb == 0) return echec(1);
  ier = 0;
  trouve = VLD903_VNSENT[VLD903_VPOINT[premier]];
}
