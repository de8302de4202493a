// The drawing mode in a data file run as a user runs it: DESSIN opens it
// (in memory without a display, a window under Xvfb), the commands that
// follow are read from the file, a run closes it first and DESSIN after the
// run opens it again; the program ends cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "../Gksfen/xvfb_essai.hpp"
#include "ECRAN_QOR.hpp"
#include "LANCER_QOR.hpp"

namespace fs = std::filesystem;
using essai_qor::COMPTER;
using essai_qor::LIRE;

namespace {

class Dessin : public essai_qor::DossierEcran {
 protected:
  Dessin() : DossierEcran("qor_dessin_prog_") {}
  // Runs the data; the console output.
  std::string passer(const std::string& donnees, int& code) {
    EXPECT_FALSE(donnees.empty());
    std::ofstream(dir_ / "d.qor") << donnees;
    code = essai_qor::LANCER_QOR(dir_, {"d.qor"}, {}, dir_ / "sortie.txt", 120);
    return LIRE(dir_ / "sortie.txt");
  }
  // An X server of the test's own as the display; false without Xvfb or
  // xdotool.
  bool ecran_x() {
    if (qor_test_x11::PROGRAMME("xdotool").empty() || !serveur_.demarrer()) return false;
    ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
    return true;
  }
  // xdotool on the program's window once it shows, then `action`; true on
  // success.
  static bool fenetre_qor(const std::string& action) {
    const std::string c = qor_test_x11::PROGRAMME("xdotool") + " search --sync --name '^QOR$' " + action +
                          " > /dev/null 2>&1";
    return std::system(c.c_str()) == 0;
  }
};

// The shipped example (PARAMDESSIN, DESSIN, CLAVIER, EXECUTER, DESSIN,
// FINIR), with a second PARAMDESSIN, which reads the same section again,
// and a second DESSIN while open, which does nothing.
std::string SEANCE() {
  std::string s = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "dessin.qor");
  const std::size_t p = s.find("PARAMDESSIN\n");
  return p == std::string::npos ? std::string() : s.insert(s.find("DESSIN\n", s.find("PORT")), "DESSIN\n").insert(p, "PARAMDESSIN\n");
}

// Opened, closed by the run, opened again: the display's absence said
// once, no command refused, no error, the run done.
TEST_F(Dessin, OuvertFermeParLeCalculPuisRouvertSansEcran) {
  ::setenv("DISPLAY", "", 1);
  int code = -3;
  const std::string s = passer(SEANCE(), code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "pas d'ecran X11"), 1u) << s;
  EXPECT_EQ(COMPTER(s, "non disponible"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "fin d'execution"), 1u) << s;
}

// The same on an X display: a real window each time, nothing said of a
// missing display, a clean end.
TEST_F(Dessin, OuvertSurUnEcranXEtFermeProprement) {
  if (!serveur_.demarrer()) GTEST_SKIP() << "Xvfb absent : essai sur ecran X11 saute";
  ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
  int code = -3;
  const std::string s = passer(SEANCE(), code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "pas d'ecran"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

// The driver commands, one a line: each refusal said at its own line with
// message 1098; the lines that are sound say nothing, a driver changed
// while the drawing mode is open included.
TEST_F(Dessin, LesCommandesDePilotesDisentChacuneLeurRefus) {
  ::setenv("DISPLAY", "", 1);
  struct Cas {
    const char* ligne;
    const char* dit;  // "" when the line is sound
  };
  const Cas cas[] = {
      {"ECRAN 5.9", "pilote graphique ecran non valide"},  // truncated to 5
      {"ECRAN 1 NOIRBLANC TRACEUR 19", "pilote graphique traceur non valide"},
      {"TRACEUR 'plan.hpgl' COULEUR", "pilote graphique traceur non valide"},  // no plotter yet
      {"TRACEUR 6 'plan.hpgl' RAYLEIGH", ""},
      {"TRACEUR 'plan2.hpgl'", ""},  // the current plotter's file
      {"TRACEUR COULEUR", "erreur de syntaxe definition des pilotes graphiques"},
      {"PORT 'lp0' PORT 'x'", "erreur de syntaxe definition des pilotes graphiques"},
      {"PORT", "erreur de syntaxe definition des pilotes graphiques"},
      {"PORT 'lp0'", ""},
      {"ECRAN", ""},
      {"TRACEUR", ""},
      {"PARAMDESSIN", ""},
      {"DESSIN", ""},
      {"ECRAN 1 COULEUR", ""},
      {"ECRAN 1 NOIRBLANC", ""},
      {"ECRAN 19", "pilote graphique ecran non valide"},
  };
  std::string donnees;
  for (const Cas& c : cas) donnees += std::string(c.ligne) + "\n";
  int code = -3;
  const std::string s = passer(donnees + "FINIR\n", code);
  EXPECT_EQ(code, 1) << s;  // errors were said
  std::size_t refus = 0;
  for (std::size_t n = 0; n < std::size(cas); ++n) {
    char ligne[32];
    std::snprintf(ligne, sizeof ligne, "%6zu", n + 1);
    const std::string contexte = " " + std::string(cas[n].ligne) + "\n --- Fichier : d.qor --- Ligne :" + ligne + " ";
    if (*cas[n].dit) {
      ++refus;
      EXPECT_NE(s.find(std::string("erreur : ") + cas[n].dit + "\n" + contexte), std::string::npos)
          << cas[n].ligne << "\n" << s;
    } else {
      EXPECT_EQ(s.find(contexte), std::string::npos) << cas[n].ligne << "\n" << s;
    }
  }
  EXPECT_EQ(COMPTER(s, "erreur :"), refus) << s;
}

// DESSIN typed at the console: without a display nothing is waited for,
// reading goes back to the console at once, its prompts shown again.
TEST_F(Dessin, ALaConsoleSansEcranRienNAttend) {
  ::setenv("DISPLAY", "", 1);
  std::ofstream(dir_ / "console.txt") << "DESSIN\nECHO console\nFINIR\n";
  const int code = essai_qor::LANCER_QOR(dir_, {}, (dir_ / "console.txt").string(), dir_ / "sortie.txt", 60);
  const std::string s = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(code, 0) << s;
  EXPECT_NE(s.find(" console\n"), std::string::npos) << s;
  EXPECT_NE(s.find("Nom projet sauvegarde"), std::string::npos) << s;  // FINIR's question
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

// DESSIN typed at the console on a display: the next commands are typed in
// the window and decoded like console lines; Escape gives the console back,
// where the run ends.
TEST_F(Dessin, ALaConsoleLesCommandesSeTapentDansLaFenetre) {
  if (!ecran_x()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  const fs::path sortie = dir_ / "sortie.txt";
  essai_qor::SessionQor q(dir_, sortie);
  ASSERT_TRUE(q.lancee());
  q.ecrire("DESSIN\n");
  ASSERT_TRUE(fenetre_qor("key --window %1 E C H O space f e n e t r e Return"));
  EXPECT_TRUE(q.attendre(" fenetre\n", 20)) << LIRE(sortie);
  ASSERT_TRUE(fenetre_qor("key --window %1 Escape"));
  q.ecrire("ECHO console\nFINIR\n\n");  // no project named
  EXPECT_TRUE(q.attendre("fin d'execution", 20)) << LIRE(sortie);
  EXPECT_EQ(q.fin(30), 0) << LIRE(sortie);
  const std::string s = LIRE(sortie);
  EXPECT_LT(s.find(" fenetre\n"), s.find(" console\n")) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

// QUIT closes the drawing mode: a save after it writes nothing, DESSIN opens
// it again; RET and QUIT with the mode closed do nothing. No line refused.
TEST_F(Dessin, QuitFermeLeModeDessin) {
  ::setenv("DISPLAY", "", 1);
  int code = -3;
  const std::string s = passer("TRACEUR 15\nDESSIN\nSAUVER 'a.ps'\nQUIT\nSAUVER 'b.ps'\nRET\nQUIT\nDESSIN\nSAUVER 'c.ps'\n"
                               "FINIR\n\n",
                               code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_TRUE(fs::exists(dir_ / "a.ps")) << s;
  EXPECT_FALSE(fs::exists(dir_ / "b.ps")) << s;
  EXPECT_TRUE(fs::exists(dir_ / "c.ps")) << s;
  EXPECT_EQ(COMPTER(s, "non disponible"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

// AIDE lists, sorted, the words of the commands where it is read: at the
// main prompt the commands of this version but those that need the drawing
// mode, in the drawing mode the drawing mode's; nothing refused.
TEST_F(Dessin, AideListeLesCommandesDeLInviteOuDuModeDessin) {
  ::setenv("DISPLAY", "", 1);
  int code = -3;
  const std::string s = passer("AIDE\nDESSIN\nAIDE\nFINIR\n\n", code);
  EXPECT_EQ(code, 0) << s;
  const std::string principal = " Commandes (decrites dans doc/commandes.md ; AIDE mot : les formes d'une commande) :",
                    dessin = " Commandes du mode dessin (decrites dans doc/commandes.md) :";
  ASSERT_EQ(COMPTER(s, principal), 1u) << s;
  ASSERT_EQ(COMPTER(s, dessin), 1u) << s;
  const std::size_t p = s.find(principal), q = s.find(dessin);
  ASSERT_LT(p, q) << s;
  const std::string liste_p = s.substr(p + principal.size(), s.find(" GKS", p) - p - principal.size());
  const std::string liste_d = s.substr(q + dessin.size(), s.find("\n>", q) - q - dessin.size());
  // A word whole in a list, and the words in order.
  auto dans = [](const std::string& liste, const std::string& mot) {
    std::size_t r = liste.find(" " + mot);
    auto fin = [&](std::size_t k) { return k == liste.size() || liste[k] == ' ' || liste[k] == '\n'; };
    while (r != std::string::npos && !fin(r + 1 + mot.size())) r = liste.find(" " + mot, r + 1);
    return r;
  };
  auto en_ordre = [&](const std::string& liste, std::initializer_list<const char*> mots) {
    std::size_t avant = 0;
    for (const std::string mot : mots) {
      const std::size_t r = dans(liste, mot);
      EXPECT_NE(r, std::string::npos) << mot << "\n" << liste;
      EXPECT_GE(r, avant) << mot << "\n" << liste;
      avant = r;
    }
  };
  en_ordre(liste_p, {"AIDE", "APPUI", "BARRE", "CHARG", "DESSIN", "EXECUTER", "FINIR", "MATERIAU", "NOEUD", "TRACEUR"});
  for (const char* mot : {"GEOMETRIE", "ZOOM", "QUIT", "SAUVER", "DEPLA", "VISU"})
    EXPECT_EQ(dans(liste_p, mot), std::string::npos) << mot << "\n" << liste_p;
  en_ordre(liste_d, {"AIDE", "CABLE", "CENTRER", "DEPLA", "EFFORT", "GEOMETRIE", "QUIT", "RET", "VISU", "ZOOM"});
  for (const char* mot : {"MATERIAU", "NOEUD", "EXECUTER"})
    EXPECT_EQ(dans(liste_d, mot), std::string::npos) << mot << "\n" << liste_d;
  EXPECT_EQ(COMPTER(s, "non disponible"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

// AIDE word writes that command's role and forms as the reference gives
// them (the forms block of doc/commandes.md, line by line), by any of its
// words; a word that is no command says so; nothing refused.
TEST_F(Dessin, AideMotEcritLesFormesDeLaReference) {
  ::setenv("DISPLAY", "", 1);
  int code = -3;
  const std::string s = passer("AIDE NOEUDS\nAIDE TOUT\nFINIR\n\n", code);
  EXPECT_EQ(code, 0) << s;
  const std::string doc = LIRE(fs::path(QOR_SOURCE_DIR) / "doc" / "commandes.md");
  const std::size_t e = doc.find("\n### NOEUD\n");
  ASSERT_NE(e, std::string::npos);
  const std::size_t f = doc.find("Formes :\n\n```\n", e);
  ASSERT_NE(f, std::string::npos);
  const std::size_t debut = f + std::string("Formes :\n\n```\n").size();
  const std::string formes = doc.substr(debut, doc.find("```", debut) - debut);
  std::string attendu =
      " Formes de NOEUD (doc/commandes.md) :\n Definit les noeuds : numeros et coordonnees globales.\n";
  std::istringstream l(formes);
  for (std::string ligne; std::getline(l, ligne);) attendu += " " + ligne + "\n";
  EXPECT_EQ(COMPTER(s, attendu), 1u) << attendu << "\n" << s;
  EXPECT_EQ(COMPTER(s, " AIDE : TOUT n'est pas une commande (AIDE seul les liste)\n"), 1u) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

// RET typed in the window gives the reading to the console for good: the
// next console lines are read without the window asking again; the drawing
// mode stays open (a save writes its file).
TEST_F(Dessin, RetRendLaLectureALaConsole) {
  if (!ecran_x()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  const fs::path sortie = dir_ / "sortie.txt";
  essai_qor::SessionQor q(dir_, sortie);
  ASSERT_TRUE(q.lancee());
  q.ecrire("TRACEUR 15\nDESSIN\n");
  ASSERT_TRUE(fenetre_qor("key --window %1 R E T Return"));
  q.ecrire("ECHO un\nECHO deux\nSAUVER 'r.ps'\nFINIR\n\n");
  EXPECT_TRUE(q.attendre("fin d'execution", 20)) << LIRE(sortie);
  EXPECT_EQ(q.fin(30), 0) << LIRE(sortie);
  const std::string s = LIRE(sortie);
  EXPECT_LT(s.find(" un\n"), s.find(" deux\n")) << s;
  EXPECT_TRUE(fs::exists(dir_ / "r.ps")) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

// A drawing window waiting for a command line takes no processor time: the
// program blocks on the X connection.
TEST_F(Dessin, UneFenetreQuiAttendNeCalculePas) {
  if (!ecran_x()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  const fs::path sortie = dir_ / "sortie.txt";
  essai_qor::SessionQor q(dir_, sortie);
  ASSERT_TRUE(q.lancee());
  q.ecrire("DESSIN\n");
  ASSERT_TRUE(fenetre_qor(""));
  const long avant = essai_qor::ATTENDRE_REPOS(q.pid());  // the window drawn, the request waiting
  ASSERT_GE(avant, 0);
  ::sleep(3);
  const long pendant = essai_qor::TEMPS_PROCESSUS(q.pid()) - avant;
  EXPECT_LE(pendant, 3) << pendant << " ticks over 3 s";  // 30 ms at 100 ticks a second
  ASSERT_TRUE(fenetre_qor("key --window %1 Escape"));
  q.ecrire("FINIR\n\n");
  EXPECT_EQ(q.fin(30), 0) << LIRE(sortie);
}

}  // namespace
