#pragma once

// The sound service's clips and named one-shots, each listed once. Every clip field is made from
// assets/sounds/<field>.json; the tables expand into the fields, their loading and the one-shot
// methods of SoundMusicManager.

/// The fields that hold one clip.
#define SOUND_SINGLE_CLIPS(X) \
    X(musicHome)              \
    X(musicGame)              \
    X(clipFire)               \
    X(clipClickButton)        \
    X(clipClickButtonStart)   \
    X(clipClickExit)          \
    X(clipClickLocation)      \
    X(clipPlayerLose)         \
    X(clipPlayerLaugh)        \
    X(clipPlayerDie)          \
    X(clipBuff)               \
    X(clipEnemyWin)           \
    X(clipEnemyLose)          \
    X(clipBossWin)            \
    X(clipBossLose)           \
    X(clipBossThunder)        \
    X(clipRecusePrincess)     \
    X(clipPrincessHelp)       \
    X(clipAddTower)           \
    X(clipReallyFight)        \
    X(clipStartFight)         \
    X(clipSmoke)              \
    X(clipIncreaseStrength)   \
    X(clipRecuse)             \
    X(clipClamCoinInWin)      \
    X(clickClamMission)       \
    X(clipBlockBridge)        \
    X(clipStatueWalk)         \
    X(clipSelectSkin)         \
    X(clipThunder)            \
    X(clipThunder_1)          \
    X(audioThunderShow)       \
    X(clipNhay)               \
    X(clipXuong)              \
    X(clipAttack)             \
    X(clipGong)

/// The fields that hold a list of clips: a random one plays, or (the combo) one by index.
#define SOUND_CLIP_LISTS(X) \
    X(clipWin)              \
    X(clipSuccess)          \
    X(clipDefeat)           \
    X(clipFight)            \
    X(clipAttackInFight)    \
    X(clipBoom)             \
    X(clipClam)             \
    X(clipBlowTheWind)      \
    X(clipHurt)             \
    X(clipUnlockSkin)       \
    X(clipAttackCombo)

/// The named one-shots: operation, clip or list field, volume.
#define SOUND_ONE_SHOTS(X)                          \
    X(ClickButton, clipClickButton, 1.0f)           \
    X(ClickButtonStart, clipClickButtonStart, 1.0f) \
    X(ClickButtonExit, clipClickExit, 1.0f)         \
    X(ClickLocation, clipClickLocation, 1.0f)       \
    X(PlayerWin, clipWin, 0.5f)                     \
    X(PlayerLose, clipPlayerLose, 1.0f)             \
    X(PlayerLaugh, clipPlayerLaugh, 1.0f)           \
    X(PlayerSuccessMission, clipSuccess, 1.0f)      \
    X(PlayerDie, clipDefeat, 1.0f)                  \
    X(SuperXayda, clipBuff, 1.0f)                   \
    X(EnemyWin, clipEnemyWin, 1.0f)                 \
    X(EnemyLose, clipEnemyLose, 1.0f)               \
    X(EnemyDie, clipEnemyLose, 1.0f)                \
    X(BossWin, clipBossWin, 1.0f)                   \
    X(BossLose, clipBossLose, 1.0f)                 \
    X(BossThunder, clipBossThunder, 1.0f)           \
    X(RecusePrincess, clipRecusePrincess, 1.0f)     \
    X(PrincessHelp, clipPrincessHelp, 1.0f)         \
    X(AddTower, clipAddTower, 1.0f)                 \
    X(ReallyFight, clipReallyFight, 1.0f)           \
    X(Fight, clipFight, 0.5f)                       \
    X(StartFight, clipStartFight, 1.0f)             \
    X(AttackInFight, clipAttackInFight, 1.0f)       \
    X(Boom, clipBoom, 1.0f)                         \
    X(Smoke, clipSmoke, 1.0f)                       \
    X(IncreaseStrength, clipIncreaseStrength, 1.0f) \
    X(Recuse, clipRecuse, 1.0f)                     \
    X(Clam, clipClam, 1.0f)                         \
    X(ClamCoin, clipClamCoinInWin, 1.0f)            \
    X(BlockBridge, clipBlockBridge, 1.0f)           \
    X(BlowTheWind, clipBlowTheWind, 1.0f)           \
    X(StatueWalk, clipStatueWalk, 1.0f)             \
    X(Hurt, clipHurt, 1.0f)                         \
    X(UnLockSkin, clipUnlockSkin, 1.0f)             \
    X(SelectSkin, clipSelectSkin, 1.0f)             \
    X(Thunder, clipThunder, 0.5f)                   \
    X(Thunder_1, clipThunder_1, 0.5f)               \
    X(ThunderShow, audioThunderShow, 1.0f)          \
    X(MonkeyNhay, clipNhay, 1.0f)                   \
    X(MonkeyXuong, clipXuong, 1.0f)                 \
    X(MonkeyAttack, clipAttack, 1.0f)               \
    X(MonkeyGong, clipGong, 1.0f)
