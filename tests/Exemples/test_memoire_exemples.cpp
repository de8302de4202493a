// Every shipped example under address-space limits (ulimit -v) from 150 MB
// to 1 GB in 2 MB steps: each run either ends as a session ends (exit code
// 0 or 1, " fin d'execution"), or stops with message 1166 naming the limit
// (exit code 2); never a signal (a thread that cannot start once aborted
// the program, exit 134).
//
// All the examples at all the limits are some 17,000 runs, twenty minutes of
// processor time; the plan below takes under a thousand, where they tell:
//   - the limit S from which the program starts at all (an empty session,
//     every 2 MB from 150 MB): below it every example stops at the start,
//     through the same few allocations;
//   - the examples whose runs start threads of their own (the modes, the
//     spectrum, the time histories, the moving loads): every 2 MB step from
//     150 MB to 1 GB is run by one of them, each taking steps in inverse
//     proportion to its own run time (the time history of a 330 ms example
//     would otherwise take half the budget), and every 2 MB step from S to
//     S + 48 MB by every one of them: the block takes half of what the limit
//     leaves, so the room left to a run grows by 1 MB every 2 MB of limit,
//     and a run runs short only within a few tens of MB above S (a thread's
//     stack is 8 MB);
//   - every example at every 8 MB from S to S + 24 MB, and one example in
//     turn at every 6 MB step of the whole range.
// The sanitized program reserves far more address space than any such limit
// allows: this runs in the optimised build's tests only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int MO_MIN = 150, MO_MAX = 1024, PAS = 2;
// Above the start, where the room left to a run is short.
constexpr int ZONE_FILS = 48, ZONE_TOUS = 24;

// One run: an example (its name, or "" for an empty session) at a limit.
struct Essai {
  std::string exemple;
  int mo = 0;
};

struct Issue {
  bool signal = false;
  int code = -1;  // exit code, or the signal's number
  std::string sortie;
  double secondes = 0;
};

const fs::path EXEMPLES = fs::path(QOR_SOURCE_DIR) / "examples";

std::vector<std::string> LOC_EXEMPLES() {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(EXEMPLES))
    if (e.path().extension() == ".qor") v.push_back(e.path().stem().string());
  std::sort(v.begin(), v.end());
  return v;
}

// The examples that run a computation starting threads of its own: the
// modes (their masses read beside K's build), the spectrum (its tables
// written beside the combination), the time histories (after the modes),
// the moving loads (their lines computed ahead).
bool LOC_A_FILS(const std::string& exemple) {
  static const std::regex execution(R"(^\s*EXECUTER\s+(MODE|SPECT|DYNAMIQUE|SURCH)\b)",
                                    std::regex::icase | std::regex::multiline);
  return std::regex_search(essai_qor::LIRE(EXEMPLES / (exemple + ".qor")), execution);
}

// The files an example reads beside itself (LIRE 'x.qor').
std::vector<std::string> LOC_LUS(const std::string& texte) {
  static const std::regex lire(R"(^\s*LIRE\s+'([^']+)')", std::regex::icase | std::regex::multiline);
  std::vector<std::string> v;
  for (auto it = std::sregex_iterator(texte.begin(), texte.end(), lire); it != std::sregex_iterator(); ++it)
    v.push_back((*it)[1]);
  return v;
}

// Runs the plan, a few runs at a time, each in a directory of its own.
class Lanceur {
 public:
  Lanceur() : racine_(fs::temp_directory_path() / ("qor_memoire_fils_" + std::to_string(::getpid()))) {
    fs::remove_all(racine_);
    fs::create_directories(racine_);
  }
  ~Lanceur() {
    std::error_code ec;
    fs::remove_all(racine_, ec);
  }

  std::vector<Issue> executer(const std::vector<Essai>& plan) {
    const std::size_t nb = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4);
    std::vector<Issue> issues(plan.size());
    std::map<pid_t, std::size_t> en_cours;
    std::vector<std::chrono::steady_clock::time_point> debut(plan.size());
    std::size_t suivant = 0;
    while (suivant < plan.size() || !en_cours.empty()) {
      while (suivant < plan.size() && en_cours.size() < nb) {
        debut[suivant] = std::chrono::steady_clock::now();
        const pid_t pid = lancer(plan[suivant], suivant);
        if (pid < 0) {
          issues[suivant].code = -2;
        } else {
          en_cours[pid] = suivant;
        }
        ++suivant;
      }
      if (en_cours.empty()) continue;
      int statut = 0;
      const pid_t pid = ::waitpid(-1, &statut, 0);
      const auto it = en_cours.find(pid);
      if (it == en_cours.end()) continue;
      const std::size_t i = it->second;
      en_cours.erase(it);
      Issue& r = issues[i];
      r.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut[i]).count();
      r.signal = WIFSIGNALED(statut);
      r.code = r.signal ? WTERMSIG(statut) : WEXITSTATUS(statut);
      const fs::path d = racine_ / std::to_string(i);
      r.sortie = essai_qor::LIRE(d / "sortie.txt");
      std::error_code ec;
      fs::remove_all(d, ec);
    }
    return issues;
  }

 private:
  pid_t lancer(const Essai& e, std::size_t i) {
    const fs::path d = racine_ / std::to_string(i);
    fs::create_directories(d);
    const std::string donnees = e.exemple.empty() ? "vide.qor" : e.exemple + ".qor";
    if (e.exemple.empty()) {
      std::ofstream(d / donnees) << "FIN\n";
    } else {
      fs::copy_file(EXEMPLES / donnees, d / donnees);
      for (const std::string& lu : LOC_LUS(essai_qor::LIRE(d / donnees)))
        if (fs::exists(EXEMPLES / lu) && !fs::exists(d / lu)) fs::copy_file(EXEMPLES / lu, d / lu);
    }
    const std::string sortie = (d / "sortie.txt").string(), dossier = d.string();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const rlimit l{rlim_t(e.mo) << 20, rlim_t(e.mo) << 20};
    const int o = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int n = ::open("/dev/null", O_RDONLY);
    if (o < 0 || n < 0 || ::chdir(dossier.c_str()) != 0 || ::setrlimit(RLIMIT_AS, &l) != 0) ::_exit(77);
    ::dup2(n, 0), ::dup2(o, 1), ::dup2(o, 2);
    ::alarm(300);  // a run that hangs ends by a signal, which fails the test
    ::execl(essai_qor::QOR.c_str(), essai_qor::QOR.c_str(), donnees.c_str(), static_cast<char*>(nullptr));
    ::_exit(78);
  }

  fs::path racine_;
};

// The two outcomes a run may have; true when it ended as a session ends.
bool LOC_VERIFIER(const Essai& e, const Issue& r) {
  const std::string quoi = (e.exemple.empty() ? std::string("empty session") : e.exemple) + " under " +
                           std::to_string(e.mo) + " MB: ";
  const std::string fin = r.sortie.size() > 1500 ? r.sortie.substr(r.sortie.size() - 1500) : r.sortie;
  EXPECT_FALSE(r.signal) << quoi << "signal " << r.code << "\n" << fin;
  EXPECT_EQ(r.sortie.find("terminate called"), std::string::npos) << quoi << fin;
  if (r.signal) return false;
  if (r.code == 2) {
    EXPECT_NE(r.sortie.find(" erreur : memoire insuffisante, arret du programme : "), std::string::npos)
        << quoi << "exit 2 without message 1166\n" << fin;
    EXPECT_NE(r.sortie.find("limite de memoire du processus de " + std::to_string(e.mo) + " Mo (ulimit -v) atteinte"),
              std::string::npos)
        << quoi << fin;
    return false;
  }
  EXPECT_TRUE(r.code == 0 || r.code == 1) << quoi << "exit " << r.code << "\n" << fin;
  EXPECT_NE(r.sortie.find(" fin d'execution"), std::string::npos) << quoi << "exit " << r.code << " without its end\n"
                                                                    << fin;
  return true;
}

// The least limit from which an empty session ends (every 2 MB step below
// it checked to stop with its message); MO_MAX + PAS when none.
int LOC_DEBUT(Lanceur& lanceur) {
  std::vector<Essai> plan;
  for (int mo = MO_MIN; mo <= MO_MAX; mo += PAS) plan.push_back({"", mo});
  // A first pass of 16 steps at a time: the start lies low in the range.
  for (std::size_t de = 0; de < plan.size(); de += 16) {
    const std::vector<Essai> tranche(plan.begin() + std::ptrdiff_t(de),
                                     plan.begin() + std::ptrdiff_t(std::min(de + 16, plan.size())));
    const std::vector<Issue> issues = lanceur.executer(tranche);
    for (std::size_t i = 0; i < tranche.size(); ++i)
      if (LOC_VERIFIER(tranche[i], issues[i])) return tranche[i].mo;
  }
  return MO_MAX + PAS;
}

// Runs the plan and checks each run, and that each example of the plan ran
// to its end at least once; the issues, for the run times.
std::vector<Issue> LOC_EXECUTER_PLAN(Lanceur& lanceur, const std::vector<Essai>& plan) {
  const std::vector<Issue> issues = lanceur.executer(plan);
  std::map<std::string, int> fins;
  for (std::size_t i = 0; i < plan.size(); ++i) fins[plan[i].exemple] += LOC_VERIFIER(plan[i], issues[i]) ? 1 : 0;
  for (const auto& [exemple, n] : fins) EXPECT_GT(n, 0) << exemple << " never ran to its end";
  return issues;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANS_LIMITE = true;
#else
constexpr bool SANS_LIMITE = false;
#endif

// The examples whose runs start threads: every 2 MB step by one of them,
// and by all of them where the room runs short.
TEST(ExemplesMemoire, EveryLimitEndsOrStopsWithItsMessageForTheExamplesThatStartThreads) {
  if (SANS_LIMITE) GTEST_SKIP() << "the sanitized program cannot run under an address-space limit";
  std::vector<std::string> avec_fils;
  for (const std::string& e : LOC_EXEMPLES())
    if (LOC_A_FILS(e)) avec_fils.push_back(e);
  ASSERT_TRUE(std::find(avec_fils.begin(), avec_fils.end(), "modes") != avec_fils.end());
  Lanceur lanceur;
  const int debut = LOC_DEBUT(lanceur);
  ASSERT_LE(debut, MO_MAX) << "an empty session never starts";
  ASSERT_GT(debut, MO_MIN) << "the smallest limit lets the program start: the range tells nothing";

  // Where the room is short: every example at every step; their run times.
  std::vector<Essai> zone;
  for (int mo = debut; mo <= std::min(debut + ZONE_FILS, MO_MAX); mo += PAS)
    for (const std::string& e : avec_fils) zone.push_back({e, mo});
  const std::vector<Issue> issues = LOC_EXECUTER_PLAN(lanceur, zone);
  std::map<std::string, double> duree;
  for (std::size_t i = 0; i < zone.size(); ++i)
    duree[zone[i].exemple] = std::max(duree[zone[i].exemple], issues[i].secondes);

  // Every other step by one of them: the one whose runs so far took least.
  std::map<std::string, double> pris;
  std::vector<Essai> reste;
  for (int mo = MO_MIN; mo <= MO_MAX; mo += PAS) {
    if (mo >= debut && mo <= debut + ZONE_FILS) continue;
    const std::string* choisi = nullptr;
    for (const std::string& e : avec_fils)
      if (choisi == nullptr || pris[e] + duree[e] < pris[*choisi] + duree[*choisi]) choisi = &e;
    pris[*choisi] += duree[*choisi];
    reste.push_back({*choisi, mo});
  }
  LOC_EXECUTER_PLAN(lanceur, reste);
}

// Every example: near the start, and one in turn over the whole range.
TEST(ExemplesMemoire, EveryExampleEndsOrStopsWithItsMessageOverTheRange) {
  if (SANS_LIMITE) GTEST_SKIP() << "the sanitized program cannot run under an address-space limit";
  const std::vector<std::string> exemples = LOC_EXEMPLES();
  Lanceur lanceur;
  const int debut = LOC_DEBUT(lanceur);
  ASSERT_LE(debut, MO_MAX) << "an empty session never starts";
  std::vector<Essai> plan;
  for (int mo = debut; mo <= std::min(debut + ZONE_TOUS, MO_MAX); mo += 8)
    for (const std::string& e : exemples) plan.push_back({e, mo});
  std::size_t k = 0;
  for (int mo = MO_MIN; mo <= MO_MAX; mo += 3 * PAS) plan.push_back({exemples[k++ % exemples.size()], mo});
  LOC_EXECUTER_PLAN(lanceur, plan);
}

}  // namespace
