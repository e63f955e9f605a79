"""The menu's waltz, the battle tracks, the clown's galop and the stings."""

from collections import namedtuple
from functools import partial

from sound.score import DRUMS, Score

# General MIDI programs, counted from zero, and drum keys.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, XYLOPHONE, BELLS = 8, 9, 10, 13, 14
ROCK_ORGAN, CHURCH_ORGAN, ACCORDION, HARMONICA = 18, 19, 21, 22
CLEAN_GUITAR, OVERDRIVE, DISTORTION, PICKED_BASS = 27, 29, 30, 34
SYNTH_BASS, TREMOLO, PIZZICATO, TIMPANI, STRINGS = 38, 44, 45, 47, 48
CHOIR, TRUMPET, TROMBONE, TUBA, HORN, BRASS = 52, 56, 57, 58, 60, 61
CLARINET, SAW_LEAD, CALLIOPE, BANJO, FIDDLE = 71, 81, 82, 105, 110
KICK, SNARE, HAT, OPEN_HAT, CRASH, RIDE = 36, 38, 42, 46, 49, 51
LOW_TOM, MID_TOM, HIGH_TOM, TAMBOURINE = 41, 45, 48, 54

Theme = namedtuple('Theme', 'chords tune')
# `bass`, `rhythm` and `figure` are (program, pattern); `leads` are the
# programs that take the verse and the chorus.
Battle = namedtuple('Battle',
                    'tempo kit groove bass rhythm figure leads verse chorus')

WALTZ = Theme(
    'Dm Dm Gm Dm Bb Gm E7 A7 Dm D7 Gm Eb Dm A7 Dm Dm',
    'A4:2 D5:2 F5:2 | A5:3 G#5 A5:2 | Bb5:2 G5:2 D5:2 | F5:3 E5 D5:2 |'
    'F5:2 Bb5:2 A5:2 | G5:3 F#5 G5:2 | G#5:2 E5:2 B4:2 | C#5:4 -:2 |'
    'A4:2 D5:2 F5:2 | A5:3 Bb5 C6:2 | D6:2 Bb5:2 G5:2 | Eb5:3 G5 Bb5:2 |'
    'A5:2 F5:2 D5:2 | E5 F5 G5:2 C#5:2 | D5:6 | -:6')
TRIO = Theme(
    'Bb Bbm F F Gm C7 F A7 Bb Bbm F D7 Gm E7 A A7',
    'D5:4 F5:2 | Db5:4 F5:2 | C5 D5 C5 B4 C5:2 | A5:6 |'
    'Bb5:3 A5 G5:2 | E5:2 G5:2 Bb5:2 | A5:3 G5 F5:2 | E5:6 |'
    'D5:2 F5:2 Bb5:2 | Db6:4 Bb5:2 | C6:2 A5:2 F5:2 | F#5:4 A5:2 |'
    'G5 A5 Bb5:2 D5:2 | E5:2 G#5:2 B5:2 | A5:6 | G5 F5 E5 D5 C#5 Bb4')

OLD_TOWN = Battle(  # surf rock
    152, 16, {KICK: 'x...x..o', SNARE: '..xo..x.', HAT: 'xoxoxoxo'},
    (PICKED_BASS, '11511585'), (DISTORTION, 'p_.p_.pp'),
    (CLEAN_GUITAR, '15853585'), (OVERDRIVE, ROCK_ORGAN),
    Theme('Em Em C B7 Em Am B7 Em',
          'E4:2 G4 B4:2 A#4 B4:2 | E5:3 D5 B4:2 G4:2 | C5:2 B4 G4:2 E4 G4:2 |'
          'F#4:3 G4 F#4 D#4 B3:2 | E4:2 G4 B4:2 A#4 B4:2 |'
          'C5:2 E5 A5:2 G5 E5:2 | F#5:2 D#5 B4:2 A4 G4 F#4 | E4:6 -:2'),
    Theme('C D G Em Am C F#7 B7',
          'E5:3 G5:3 E5:2 | F#5:3 A5:3 F#5:2 | G5:2 B5:2 A5 G5 D5:2 |'
          'E5:6 B4 D5 | C5:3 E5:3 A5:2 | G5:3 E5:3 C5:2 |'
          'C#5:2 F#5:2 A#5:2 F#5:2 | B5:4 A5 G5 F#5 D#5'))
HOSPITAL = Battle(  # cold electronics
    136, 24, {KICK: 'x.x.x.x.', SNARE: '..x...x.', OPEN_HAT: '.o.o.o.o',
              HAT: 'oo.ooo.ooo.ooo.o'},
    (SYNTH_BASS, '1.181.181.181.58'), (STRINGS, 'p..p..p...p.p...'),
    (CELESTA, '1358531358531353'), (SAW_LEAD, CHURCH_ORGAN),
    Theme('Cm Cm Db Cm Ab Fm Db G',
          'G4:3 C5:3 D5 Eb5 | D5:2 C5:2 G4:4 | Ab4:3 Db5:3 Eb5 F5 |'
          'Eb5:2 D5:2 C5:4 | C5:3 Eb5:3 Ab5:2 | G5:2 F5:2 C5:4 |'
          'Db5:2 F5:2 Ab5 G5 F5:2 | D5:4 B4:4'),
    Theme('Fm Cm Ab Eb Fm Cm D7 G7',
          'Ab5:4 G5 F5 C5:2 | G5:4 F5 Eb5 C5:2 | Eb5:2 Ab5:2 Bb5:2 C6:2 |'
          'Bb5:6 G5:2 | Ab5:4 G5 F5 Ab5:2 | G5:3 Eb5:3 C5:2 |'
          'D5:2 F#5:2 A5:2 C6:2 | B5:4 G5 F5 Eb5 D5'))
FARM = Battle(  # a hoedown gone wrong
    164, 8, {KICK: 'x...x...', SNARE: 'ooxoooxo', TAMBOURINE: '..o...o.'},
    (PICKED_BASS, '1_5.1_53'), (OVERDRIVE, '..p_..pp'),
    (BANJO, '13813858'), (FIDDLE, HARMONICA),
    Theme('Am Am G Am Am C E7 Am',
          'A4 C5 E5:2 E5 D5 C5 D5 | E5 A5 G5 E5 A5:2 E5:2 |'
          'D5 B4 G4:2 B4 D5 G5 D5 | E5 D5 C5 B4 A4:2 E4:2 |'
          'A4 C5 E5:2 E5 D5 C5 D5 | E5 G5 C6:2 B5 A5 G5:2 |'
          'G#5 E5 B4:2 D5 C5 B4 G#4 | A4:2 E5:2 A4:2 -:2'),
    Theme('Dm Am F C Dm Am B7 E7',
          'A5:4 F5:2 D5:2 | E5:3 D5 C5:2 A4:2 | C5:2 F5:2 A5:3 G5 |'
          'G5:6 E5:2 | F5:2 A5:2 D6:3 C6 | C6:2 A5:2 E5:4 |'
          'D#5:2 F#5:2 A5:2 F#5:2 | G#5:4 E5 D5 C5 B4'))
BIG_TOP = Battle(  # a circus march with guitars
    172, 16, {KICK: 'x..ox.o.', SNARE: '..x...x.', RIDE: 'xoxoxoxo'},
    (TUBA, '1.5.1.53'), (DISTORTION, '.p.p.p.p'),
    (XYLOPHONE, '85358535'), (CALLIOPE, BRASS),
    Theme('Gm Gm Cm D7 Gm Eb A7 D7',
          'D5 C#5 D5 G5 Bb5:2 G5:2 | D5 C#5 D5 Bb4 G4:2 -:2 |'
          'Eb5 D5 Eb5 G5 C6:2 G5:2 | F#5 G5 A5 F#5 D5:2 -:2 |'
          'D5 C#5 D5 G5 Bb5:2 D6:2 | Bb5 A5 G5 F5 Eb5:2 G5:2 |'
          'E5 G5 A5 G5 E5:2 C#5:2 | D5:2 A5:2 F#5:2 -:2'),
    Theme('Eb Bb Cm Gm Ab Gm D7 Gm',
          'G4:3 Bb4 Eb5:4 | D5:3 C5 Bb4:2 F4:2 | G4:3 C5 Eb5:2 G5:2 |'
          'D5:6 Bb4:2 | C5:3 Eb5 Ab5:4 | G5:3 D5 Bb4:2 D5:2 |'
          'F#5:2 Eb5 D5 C5:2 A4:2 | G4:2 D5:2 G5:2 -:2'))

FILL = {KICK: 'x...x...', SNARE: 'x.oxx.xx........',
        HIGH_TOM: '........xx......', MID_TOM: '..........xxo...',
        LOW_TOM: '.............xxx'}
HALF_TIME = {KICK: 'x..o....', SNARE: '....x...', LOW_TOM: '..o...oo'}
# The eight-bar sections of every battle track.
FORM = ('riff', 'verse', 'chorus', 'breakdown', 'finale')


def waltz():
    """A music box starts the tune, a clarinet wanders off into the trio, and
    the whole fairground organ brings it home."""
    score = Score(132, bar=6)
    box, organ = score.player(MUSIC_BOX, 0, 54), score.player(CALLIOPE, -1)
    reed, tuba = score.player(CLARINET, 0, 74), score.player(TUBA, -6)
    squeeze = score.player(ACCORDION, -7, 36)
    pluck, choir = score.player(PIZZICATO, -6, 92), score.player(CHOIR, -8)
    celesta, bells = score.player(CELESTA, -8, 96), score.player(BELLS, -7, 40)
    sections = ((WALTZ, box, pluck), (TRIO, reed, squeeze),
                (WALTZ, organ, squeeze))
    for i, (theme, lead, backing) in enumerate(sections):
        start = i * 96
        score.tune(lead, start, theme.tune)
        score.accompany(tuba, start, theme.chords, '1..', 34)
        score.accompany(backing, start, theme.chords, '..c.c.', 55)
        score.accompany(choir, start, theme.chords, 'c', 57, 60 + 12 * i)
        score.note(bells, start, 6, 62, 90)
    score.accompany(celesta, 96, TRIO.chords, '135853', 67, 70)
    score.tune(box, 192, WALTZ.tune, 12, 85)
    return score.loop(288)


def battle(song):
    """Arrange a song's two themes over FORM."""
    score = Score(song.tempo)
    score.player(song.kit, 0, channel=DRUMS)
    bass = score.player(song.bass[0], -2)
    rhythm = score.player(song.rhythm[0], -4, 28)
    figure = score.player(song.figure[0], -5, 100)
    first = score.player(song.leads[0], 3, 58)
    second = score.player(song.leads[1], 3, 70)
    pad, horn = score.player(CHOIR, -8, 80), score.player(HORN, -3, 46)
    box = score.player(MUSIC_BOX, -3)
    melodies = {'riff': (), 'verse': ((first, 0),), 'chorus': ((second, 0),),
                'breakdown': ((box, 12), (horn, -12)),
                'finale': ((second, 0), (first, -12))}
    for i, section in enumerate(FORM):
        start, quiet = i * 64, section == 'breakdown'
        theme = song.chorus if section in ('chorus', 'finale') else song.verse
        play = partial(score.accompany, start=start, chords=theme.chords)
        play(bass, pattern='1__1____' if quiet else song.bass[1], floor=31,
             force=105)
        if not quiet:
            play(rhythm, pattern=song.rhythm[1], floor=40)
        if i not in (1, 3):
            play(figure, pattern=song.figure[1], floor=57,
                 force=90 if i else 115)
        if quiet or theme is song.chorus:
            play(pad, pattern='c', floor=55)
        for channel, shift in melodies[section]:
            score.tune(channel, start, theme.tune, shift)
        score.drum(start, {CRASH: 'x'})
        for bar in range(7):
            score.drum(start + bar * 8, HALF_TIME if quiet else song.groove)
        score.drum(start + 56, FILL)
    return score.loop(64 * len(FORM))


def clown_ball():
    """Five seconds of climbing galop over a drum roll."""
    score = Score(192)
    chords = 'Gm Ab A7 D7'
    tune = ('G4 Bb4 D5 C#5 D5 Bb4 G5:2 | Ab4 C5 Eb5 D5 Eb5 C5 Ab5:2 |'
            'A4 C#5 E5 D#5 E5 C#5 A5:2 | D5 F#5 A5 G#5 A5 Bb5 C6 C#6')
    score.tune(score.player(CALLIOPE), 0, tune)
    score.tune(score.player(XYLOPHONE, -5, 90), 0, tune, 12)
    score.accompany(score.player(TUBA, -2), 0, chords, '1.5.1.5.', 36)
    score.accompany(score.player(ACCORDION, -5, 36), 0, chords, '.c' * 4, 55)
    score.player(0, -3, channel=DRUMS)
    for bar in range(4):
        score.drum(bar * 8, {SNARE: 'o' * 16, KICK: 'xx'})
    return score.loop(32)


def sting(tempo, drums, *parts):
    """A short mono phrase of (program, transposition, tune) parts, the first
    of which leads."""
    score = Score(tempo)
    for i, (program, shift, tune) in enumerate(parts):
        score.tune(score.player(program, -4 if i else 0), 0, tune, shift)
    if drums:
        score.player(0, -5, channel=DRUMS)
    for bar, groove in enumerate(drums):
        score.drum(bar * 8, groove)
    return score.render().mean(axis=1)


FANFARE = 'A4:.5 A4:.5 D5 F#5 A5:2 F#5 G5 A5 | D6:5 -:3'
LAMENT = 'A3:2 G#3:2 G3:2 Eb3:2 | D3:5 -:3'
SPARKLE = 'D5:.5 F#5:.5 A5:.5 D6:.5 E6:.5 F#6:.5 A6:3 -:2'

TRACKS = {
    'menu': waltz,
    'clown_ball': clown_ball,
    **{f'battle_{i}': partial(battle, song)
       for i, song in enumerate((OLD_TOWN, HOSPITAL, FARM, BIG_TOP))},
}

CLIPS = {
    'ui_win': (-13, partial(
        sting, 168, ({SNARE: 'o' * 16}, {CRASH: 'x', KICK: 'x'}),
        (TRUMPET, -12, FANFARE), (GLOCKENSPIEL, 0, FANFARE),
        (BRASS, 0, 'F#4:3 D4:2 Bb3 C4 E4 | F#4:5 -:3'),
        (HORN, 0, 'A3:5 F4 E4 G4 | A4:5 -:3'),
        (TUBA, 0, 'D2:5 Bb1 C2:2 | D2:5 -:3'))),
    'ui_lose': (-15, partial(
        sting, 126, (), (TROMBONE, 0, LAMENT), (MUSIC_BOX, 24, LAMENT),
        (TREMOLO, 0, 'F4:2 E4:2 Eb4:2 Bb3:2 | F3:5 -:3'),
        (TIMPANI, 0, '-:7 A2 | D2:8'), (BELLS, 0, '-:8 | D4:4 -:4'))),
    'ui_award': (-15, partial(
        sting, 150, ({TAMBOURINE: 'oooooox.........'},),
        (CELESTA, 0, SPARKLE), (GLOCKENSPIEL, -12, SPARKLE),
        (BRASS, 0, '-:2 A4 D5:3 -:2'), (HORN, 0, '-:2 E4 F#4:3 -:2'))),
    'ui_start_level': (-14, partial(
        sting, 170, ({SNARE: 'oooox...........', CRASH: '.x..'},),
        (BRASS, 0, 'A3 C4 D4:3 -:3'), (DISTORTION, 0, '-:2 D3:3 -:3'),
        (TIMPANI, 0, 'A2 A2 D2:6'))),
    'boss_warning': (-13, partial(
        sting, 120, ({CRASH: '.x'},), (BRASS, 0, 'D3:1.5 D3:.5 Eb3:2 Ab3:4'),
        (TUBA, 0, 'D2:1.5 D2:.5 Eb2:2 D2:4'), (TREMOLO, 0, 'D5:4 Eb5:4'),
        (TIMPANI, 0, 'D2:1.5 D2:.5 D2:2 D2:4'))),
}
