# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""What a learner who knows lesson 8 brings to the drills: the answers, told
from what a window shows (the text around the gap, the hint, the person)."""

# Exercise 1, basic set: (before the gap, after the gap) -> (hint, answer).
BASIC = {
    ("", "a szobába"): ("...megy...", "bemegyek"),
    ("", "a hegyre"): ("...megy...", "felmegyek"),
    ("", "az épületből"): ("...megy...", "kimegyek"),
    ("", "a földszintre"): ("...megy...", "lemegyek"),
    ("", "az Operába"): ("...megy...", "elmegyek"),
    ("(este)", ""): ("...megy...", "hazamegyek"),
    ("(ebéd után)", "az irodába"): ("...megy...", "visszamegyek"),
    ("", "a másik oldalra"): ("...megy...", "átmegyek"),
    ("", "a liftbe"): ("...lép...", "belépsz"),
    ("", "a székre"): ("...lép...", "fellépsz"),
    ("", "a földre"): ("...lép...", "lelépsz"),
    ("", "az ablaktól"): ("...lép...", "ellépsz"),
    ("", "az ajtóhoz"): ("...lép...", "odalépsz"),
    ("", "a szobából"): ("...lép...", "kilépsz"),
    ("", "a villamosra"): ("...száll...", "felszállunk"),
    ("", "az autóba"): ("...száll...", "beszállunk"),
    ("", "a taxiból"): ("...száll...", "kiszállunk"),
    ("", "az autóbuszról"): ("...száll...", "leszállunk"),
    ("", "a villamosról az autóbuszra"): ("...száll...", "átszállunk"),
}

# Exercise 1, Plus set: the 72 sentence frames, (before, after) -> (prefix,
# verbs the frame may ask for). Frames that read alike take the same prefix.
_FRAMES = [
    # (before, after, prefix, verbs)
    ("", "a szobába", "be", "megy jön lép"),
    ("", "a hegyre", "fel", "megy szalad jön sétál"),
    ("", "az épületből", "ki", "megy lép jön szalad"),
    ("", "a földszintre", "le", "megy jön szalad"),
    ("", "az Operába", "el", "megy"),
    ("(este)", "", "haza", "megy"),
    ("(ebéd után)", "az irodába", "vissza", "megy"),
    ("", "a másik oldalra", "át", "megy szalad siet sétál"),
    ("", "a liftbe", "be", "lép"),
    ("", "a székre", "fel", "lép"),
    ("", "a földre", "le", "lép"),
    ("", "az ablaktól", "el", "megy jön lép"),
    ("", "az ajtóhoz", "oda", "lép megy"),
    ("", "a szobából", "ki", "megy jön lép"),
    ("", "a villamosra", "fel", "száll"),
    ("", "az autóba", "be", "száll"),
    ("", "a taxiból", "ki", "száll"),
    ("", "az autóbuszról", "le", "száll"),
    ("", "a villamosról az autóbuszra", "át", "száll"),
] + [("", place, "be", "lép megy") for place in (
    "a boltba", "a fürdőszobába", "a szállodába", "a templomba", "a múzeumba", "a trafikba",
    "az étterembe", "a bárba", "az épületbe", "a könyvtárba", "a rendelőbe")] + [
    ("", place, "oda", "megy lép szalad") for place in (
        "az ajtóhoz", "a fához", "a padhoz", "az ablakhoz", "a szekrényhez", "az ágyhoz",
        "a tükörhöz", "a taxihoz")] + [
    ("", place, "el", "lép megy") for place in (
        "az ablaktól", "az ajtótól", "a szekrénytől", "a tükörtől")] + [
    ("", "a hídon", "át", "megy szalad siet sétál"),
    ("", "a másik szobába", "át", "megy szalad siet sétál"),
    ("(Budáról)", "Pestre", "át", "megy szalad siet sétál"),
    ("(Pestről)", "Budára", "át", "megy szalad siet sétál"),
] + [("", place, "ki", "megy lép jön szalad") for place in (
    "a szobából", "az épületből", "a házból", "az utcára")] + [
    ("", place, "fel", "száll") for place in ("az autóbuszra", "a trolibuszra", "a vonatra")] + [
    ("", place, "le", "száll") for place in ("a villamosról", "a trolibuszról", "a vonatról")] + [
    ("", "a taxiba", "be", "száll"),
    ("", "az autóból", "ki", "száll"),
] + [("", place, "át", "száll") for place in (
    "az autóbuszról a villamosra", "a metróról az autóbuszra", "az autóbuszról a trolibuszra",
    "a trolibuszról a metróra", "a trolibuszról az autóbuszra", "a villamosról a trolibuszra",
    "a villamosról a metróra", "a metróról a villamosra")] + [
    ("", "a hegyről", "le", "megy szalad jön sétál"),
    ("(előadás után)", "", "haza", "megy jön szalad"),
    ("(délután)", "", "haza", "megy jön szalad"),
    ("(a színházból)", "a szállodába", "vissza", "megy szalad jön sétál siet"),
    ("(a fürdőszobából)", "a szobába", "vissza", "megy"),
    ("(a büféből)", "a tanterembe", "vissza", "megy szalad jön sétál siet"),
]
assert len(_FRAMES) == 72, len(_FRAMES)

PLUS = {}
for _before, _after, _prefix, _verbs in _FRAMES:
    _known = PLUS.setdefault((_before, _after), (_prefix, set()))
    assert _known[0] == _prefix, (_before, _after)
    _known[1].update(_verbs.split())

# The person pictograms as the verb drill window names them, and the person.
PERSONS = {
    "first person singular": 1,
    "second person singular": 2,
    "third person singular, formal": 3,
    "first person plural": 4,
    "second person plural": 5,
    "third person plural, formal": 6,
}

_SUFFIXES = {
    "back": ["ok", "sz", "", "unk", "tok", "nak"],
    "front": ["ek", "sz", "", "ünk", "tek", "nek"],
    "round": ["ök", "sz", "", "ünk", "tök", "nek"],
}
_HARMONY = {"száll": "back", "szalad": "back", "sétál": "back",
            "siet": "front", "megy": "front", "lép": "front", "jön": "round"}
_STEMS = {("megy", 2): "mé", ("megy", 5): "men", ("megy", 6): "men",
          ("jön", 1): "jöv", ("jön", 4): "jöv", ("jön", 2): "jös", ("jön", 5): "jöt"}


def present(prefix, verb, person):
    """The prefixed verb in the present tense: person 1..6."""
    stem = _STEMS.get((verb, person), verb)
    return prefix + stem + _SUFFIXES[_HARMONY[verb]][person - 1]


# Exercise 2a: question -> (ending, answer under the yes sign, under the no sign).
QUESTIONS = {
    "Elmész az Operába?": ("(az Operába).", "elmegyek", "nem megyek el"),
    "Leszállnak a buszról a lányok?": ("(a buszról).", "leszállnak", "nem szállnak le"),
    "Visszamentek az egyetemre?": ("(az egyetemre).", "visszamegyünk", "nem megyünk vissza"),
    "Elutaznak Franciaországba?": ("(Franciaországba).", "elutazunk", "nem utazunk el"),
    "Hazamentek az óra után?": ("(az óra után).", "hazamegyünk", "nem megyünk haza"),
    "Leszállnak a hídnál?": ("(a hídnál).", "leszállunk", "nem szállunk le"),
    "Beszállsz az autóba?": ("(az autóba).", "beszállok", "nem szállok be"),
    "Lejönnek a vendégek a földszintre?": ("(a földszintre).", "lejönnek", "nem jönnek le"),
    "Belépnek a diákok a tanterembe?": ("(a tanterembe).", "belépnek", "nem lépnek be"),
    "Visszasétálnak a lányok Pestre?": ("(Pestre).", "visszasétálnak", "nem sétálnak vissza"),
    "Átsétálnak a lányok Budára?": ("(Budára).", "átsétálnak", "nem sétálnak át"),
    "Bemegy a postás a kertbe?": ("(a kertbe).", "bemegy", "nem megy be"),
    "Kiléptek az utcára?": ("(az utcára).", "kilépünk", "nem lépünk ki"),
    "Felszáll a hetes buszra?": ("(a hetes buszra).", "felszállok", "nem szállok fel"),
    "Bemész a trafikba?": ("(a trafikba).", "bemegyek", "nem megyek be"),
    "Bementek az étterembe?": ("(az étterembe).", "bemegyünk", "nem megyünk be"),
    "Kiszaladnak a gyerekek a kertbe?": ("(a kertbe).", "kiszaladnak", "nem szaladnak ki"),
    "Visszafutnak a fiúk az autóhoz?": ("(az autóhoz).", "visszafutnak", "nem futnak vissza"),
    "Kimennek a könyvtárból?": ("(a könyvtárból).", "kimegyünk", "nem megyünk ki"),
    "Leülnek az öregek a padra?": ("(a padra).", "leülnek", "nem ülnek le"),
    "Felmegy az orvos az emeletre?": ("(az emeletre).", "felmegy", "nem megy fel"),
    "Leültök a nappaliban?": ("(a nappaliban).", "leülünk", "nem ülünk le"),
    "Hazajössz este?": ("(este).", "hazajövök", "nem jövök haza"),
    "Odamegy a megállóhoz?": ("(a megállóhoz).", "odamegyek", "nem megyek oda"),
    "Átmentek a másik oldalra?": ("(a másik oldalra).", "átmegyünk", "nem megyünk át"),
    "Átmész az utcán?": ("(az utcán).", "átmegyek", "nem megyek át"),
    "Visszautaznak Londonba?": ("(Londonba).", "visszautazunk", "nem utazunk vissza"),
    "Átszállsz a metróra?": ("(a metróra).", "átszállok", "nem szállok át"),
    "Hazaszaladsz ebéd után?": ("(ebéd után).", "hazaszaladok", "nem szaladok haza"),
    "Felszálltok a vonatra?": ("(a vonatra).", "felszállunk", "nem szállunk fel"),
    "Hazautazol Magyarországról?": ("(Magyarországról).", "hazautazom", "nem utazom haza"),
}
assert len(QUESTIONS) == 31

# Texts the windows show.
MENU_TITLE = "  Rivek!   ---   8. lecke"
BACKGROUND_TITLE = "   R I V E K  !"
ABOUT_TITLE = "  About Rivek!"
WRONG = "Sorry, it's wrong. Try again. Pay attention to the spelling too."
# The line under it when only the letter case is wrong.
CASE_SLIP = "Only capital and small letters differ."
DONE = ('This exercise has been accomplished. If you want to restart it, click on the '
        '"Restart" button.')
KEY_HINT = "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"
MENU_HOW_TO = ("You can type the special Hungarian characters (á, é etc.) on an English keyboard "
               "this way: " + "".join("\n" + " " * 20 + line for line in (
                   "á  = '", "é = ;", "í = `", "ó = =", "ö = 0", "ő = [", "ú = ]", "ü = -",
                   "ű = \\")))
CHAR_ADVICE = ('If you want to see how to type the special Hungarian characters (á, é etc.) on an '
               'English keyboard, click the "Char" button. If you want that information to '
               'desappear, click again.')
DRILL_HOW_TO = ('Click the "Start" button and put your solution in the gap. Then press the '
                '"Enter" key. Go on.\n\n' + CHAR_ADVICE)
STORY_HOW_TO = ('Click the "Start" button and put your solution in any of the gaps. Then click '
                'the "Next" button or press the "Enter" key. Go on.\n\n' + CHAR_ADVICE)


def exercise_title(number):
    return f"{MENU_TITLE}: {number}."


# What xdotool must type on a US keyboard for each Hungarian letter: the keys
# the program turns into the letters.
KEYS = {
    "á": "'", "é": ";", "í": "`", "ó": "=", "ö": "0", "ő": "[", "ú": "]", "ü": "-", "ű": "\\",
    "Á": '"', "É": ":", "Í": "~", "Ó": "+", "Ö": ")", "Ő": "{", "Ú": "}", "Ü": "_", "Ű": "|",
}
# Keys the map takes over: typed as themselves they would come out as letters.
TAKEN = set(KEYS.values())


def keys_for(text):
    """The keys that give text in a box with the key map."""
    out = []
    for ch in text:
        if ch in TAKEN:
            raise ValueError(f"{ch!r} cannot be typed into a mapped box")
        out.append(KEYS.get(ch, ch))
    return "".join(out)
